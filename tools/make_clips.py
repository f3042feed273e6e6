#!/usr/bin/env python3
"""Makes every clip of the game under assets/audio/ and writes clips.json.

Voices are spoken by espeak-ng from the subtitle texts of the scene files (the
father's remarks in the house have no subtitle: their lines are below), effects
are made with sox, the two music loops by the small sequencer at the end. The
lengths in clips.json are measured from the files written.

Needs espeak-ng, sox with its Ogg Vorbis format (libsox-fmt-all) and soxi; the
build needs none of them, as the files are committed. Run from anywhere:
    python3 tools/make_clips.py
"""

import json
import math
import random
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
AUDIO = ROOT / "assets" / "audio"
SCENES = ROOT / "assets" / "scenes"

VOICE_RATE = 16000
EFFECT_RATE = 22050
MUSIC_RATE = 22050
# Vorbis quality: small files, voices still clear.
QUALITY = {"voice": "-1", "effect": "0", "music": "1"}

# espeak-ng voice, pitch and words per minute of each speaker.
SPEAKERS = {
    "Mom": ("en-us+f3", 62, 165),
    "Dad": ("en-gb+m1", 30, 150),
    "Boy": ("en-us+m7", 85, 175),
}

# The house's father speaks without subtitles: his remarks, in list order.
UNTITLED_LINES = {
    "DadRemark0": "Dad: Keep it down, I'm watching the game.",
    "DadRemark1": "Dad: Is that you, son? Back to your room.",
    "DadRemark2": "Dad: Come on, come on... yes!",
    "DadRemark3": "Dad: Your mother will hear about this if I catch you.",
    "DadRemark4": "Dad: Who keeps moving my remote?",
    "DadRemark5": "Dad: I hear footsteps, and they had better be your mother's.",
    "DadRemark6": "Dad: Quiet over there.",
    "FatherAngry": "Dad: Hey! I saw that! Come here!",
    "OhYeah": "Boy: Oh yeah!",
    # The title's boy, running off happy.
    "BoyJoy": "Boy: Yippee! Woo hoo!",
}

# The intro's lines follow each other after a second: they must end by then.
LONGEST = {"IntroMom": 1.0, "IntroDad": 1.0}


EFFECT_WORDS = {"lowpass", "highpass", "bandpass", "tremolo", "fade", "remix", "bass", "reverb",
                "pad", "gain", "norm"}


def run(*command):
    command = [str(part) for part in command]
    # Repeatable: the same noise and the same Ogg stream numbers on every run,
    # so a run changes only the files whose making changed.
    if command[0] == "sox":
        command.insert(1, "-R")
    # Noise at full scale overshoots a filter: the generators start 6 dB down,
    # and the last norm sets the level.
    if "synth" in command:
        at = next(i for i in range(command.index("synth"), len(command))
                  if command[i] in EFFECT_WORDS or i == len(command) - 1)
        command[at:at] = ["gain", "-6"]
    subprocess.run(command, check=True)


def measured(path):
    out = subprocess.run(["soxi", "-D", str(path)], check=True, capture_output=True, text=True)
    return float(out.stdout)


# ---------------------------------------------------------------- voices


def voice_lines():
    """Every voice clip named by a scene with its subtitle text, clip by clip."""
    lines = dict(UNTITLED_LINES)

    def add(clip, text):
        if clip in lines and lines[clip] != text:
            sys.exit(f"{clip} is given two texts: {lines[clip]!r} and {text!r}")
        lines[clip] = text

    for scene in ("GamePlay", "PunishmentLevel"):
        for obj in json.loads((SCENES / f"{scene}.json").read_text())["objects"]:
            for component in obj.get("components", []):
                if component["type"] == "Mission_TextToSpeech":
                    for clip, text in zip(component["audioClips"], component["mission_text"]):
                        add(clip, text)
                if component["type"] == "GameControll" and component.get("textlist"):
                    # Subtitle i shows with intro clip i + 1; clip 0 is the door.
                    for i, text in enumerate(component["textlist"]):
                        if i + 1 < len(component.get("cliplist", [])):
                            add(component["cliplist"][i + 1], text)
    return lines


def speak(clip, line, tmp):
    speaker, _, text = line.partition(": ")
    if speaker not in SPEAKERS:
        sys.exit(f"{clip}: the line {line!r} names no known speaker")
    voice, pitch, speed = SPEAKERS[speaker]
    longest = LONGEST.get(clip)
    if longest:
        speed = 320
    raw = tmp / f"{clip}.raw.wav"
    run("espeak-ng", "-v", voice, "-p", pitch, "-s", speed, "-w", raw, text)
    trimmed = tmp / f"{clip}.trim.wav"
    # Off with the leading and trailing silence, so the line starts with its clip.
    run("sox", raw, trimmed, "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01",
        "0.5%", "reverse")
    effects = []
    if longest:
        spoken = measured(trimmed)
        if spoken > longest - 0.05:
            effects += ["tempo", "-s", f"{spoken / (longest - 0.05):.3f}"]
    effects += ["rate", VOICE_RATE, "norm", "-2", "pad", "0", "0.05"]
    encode(trimmed, AUDIO / f"{clip}.ogg", "voice", effects)


# ---------------------------------------------------------------- effects


def encode(source, target, kind, effects=()):
    run("sox", source, "-C", QUALITY[kind], "-c", "1", target, *effects)


def synth(clip, seconds, *effects, peak=-3):
    """One sox synth line, normalised to `peak` dB below full scale."""
    target = AUDIO / f"{clip}.ogg"
    run("sox", "-n", "-r", EFFECT_RATE, "-c", "1", "-C", QUALITY["effect"], target,
        "synth", seconds, *effects, "norm", peak)


def mix(clip, parts, tmp, peak=-3):
    """Several sox synth lines mixed into one clip; each part is a tuple of sox words."""
    files = []
    for i, part in enumerate(parts):
        file = tmp / f"{clip}.{i}.wav"
        run("sox", "-n", "-r", EFFECT_RATE, "-c", "1", file, *part)
        files.append(file)
    joined = tmp / f"{clip}.wav"
    if len(files) == 1:
        joined = files[0]
    else:
        run("sox", "-m", *files, joined)
    encode(joined, AUDIO / f"{clip}.ogg", "effect", ["norm", peak])


def effects(tmp):
    for i in range(5):
        # Five soft shoe steps on a wooden floor, each a little different.
        low = 260 + 45 * i
        synth(f"MomStep{i}", 0.32, "brownnoise", "lowpass", low, "lowpass", low,
              "fade", "q", "0.004", "0.32", "0.28", "bass", "+6", "100", peak=-4)
    for i in range(4):
        # The boy's trainers: shorter, lighter steps than his mother's.
        low = 420 + 60 * i
        synth(f"BoyStep{i}", 0.2, "brownnoise", "lowpass", low, "lowpass", low,
              "fade", "q", "0.003", "0.2", "0.17", "bass", "+3", "150", peak=-6)
    mix("DoorOpen", [
        ("synth", "0.9", "sawtooth", "190-260", "lowpass", "900", "tremolo", "22", "70",
         "fade", "t", "0.08", "0.9", "0.3", "gain", "-6"),
        ("synth", "0.06", "whitenoise", "highpass", "1500", "fade", "q", "0.002", "0.06", "0.05",
         "pad", "0", "0.94"),
    ], tmp)
    mix("DoorClose", [
        ("synth", "0.35", "brownnoise", "lowpass", "180", "fade", "q", "0.003", "0.35", "0.3",
         "pad", "0.1", "0.55"),
        ("synth", "0.05", "whitenoise", "highpass", "2000", "fade", "q", "0.002", "0.05",
         "0.04", "pad", "0.12", "0.83"),
    ], tmp)
    synth("DoorLocked", 0.5, "whitenoise", "bandpass", "1800", "600", "tremolo", "14", "100",
          "fade", "q", "0.01", "0.5", "0.1")
    mix("DoorUnlock", [
        ("synth", "0.05", "whitenoise", "highpass", "2500", "fade", "q", "0.002", "0.05", "0.04",
         "pad", "0.05", "0.7"),
        ("synth", "0.08", "square", "900", "lowpass", "2000", "fade", "q", "0.002", "0.08",
         "0.07", "pad", "0.45", "0.27"),
    ], tmp)
    synth("KeyPickup", 0.5, "sine", "2600", "sine", "3300", "tremolo", "30", "60",
          "fade", "q", "0.005", "0.5", "0.45", "remix", "-")
    synth("BottleKnock", 0.4, "sine", "1760", "sine", "2640", "fade", "q", "0.002", "0.4", "0.38",
          "remix", "-")
    mix("Slap", [
        ("synth", "0.08", "whitenoise", "highpass", "900", "fade", "q", "0.001", "0.08", "0.07",
         "reverb", "20", "50", "30", "pad", "0", "0.3"),
    ], tmp)
    mix("Hit", [
        ("synth", "0.3", "sine", "110-45", "fade", "q", "0.002", "0.3", "0.25", "pad", "0", "0.2"),
        ("synth", "0.1", "brownnoise", "lowpass", "600", "fade", "q", "0.002", "0.1", "0.09",
         "pad", "0", "0.4"),
    ], tmp)
    # The catch: a low cluster with a sharp attack that rings out.
    mix("CatchSting", [
        ("synth", "1.6", "sawtooth", "110", "sawtooth", "131", "sawtooth", "156", "remix", "-",
         "lowpass", "1400", "fade", "q", "0.005", "1.6", "1.3", "gain", "-4"),
        ("synth", "0.25", "whitenoise", "lowpass", "3000", "fade", "q", "0.002", "0.25", "0.23",
         "pad", "0", "1.35"),
    ], tmp, peak=-2)
    synth("ButtonClick", 0.15, "square", "1400", "fade", "q", "0.001", "0.04", "0.035",
          "pad", "0", "0.11", peak=-6)
    synth("CutEffect", 0.6, "whitenoise", "highpass", "3500", "tremolo", "9", "100",
          "fade", "q", "0.005", "0.6", "0.1")
    synth("Scrubbing", 0.5, "pinknoise", "bandpass", "2400", "1200", "fade", "h", "0.15", "0.5",
          "0.2", peak=-5)
    synth("Sweeping", 0.6, "whitenoise", "highpass", "1800", "lowpass", "7000", "fade", "h",
          "0.25", "0.6", "0.3", peak=-5)
    synth("PushUp", 0.3, "sine", "140-95", "brownnoise", "remix", "-", "lowpass", "700",
          "fade", "q", "0.01", "0.3", "0.2")
    arpeggio("ChoreDone", [523.25, 659.25, 783.99, 1046.5], 0.14, 2.0, tmp)
    arpeggio("ExerciseDone", [392.0, 493.88, 587.33, 783.99], 0.11, 1.5, tmp)
    arpeggio("EndingJingle", [440.0, 554.37, 659.25, 880.0, 1108.73], 0.2, 3.0, tmp)
    # The hand: a lift and a swing, the landing, the strike at her feet.
    synth("ItemPick", 0.3, "pinknoise", "bandpass", "1500", "900", "fade", "q", "0.02", "0.3",
          "0.15", peak=-8)
    synth("ItemThrow", 0.3, "whitenoise", "bandpass", "1600", "1200", "fade", "h", "0.08",
          "0.3", "0.18", peak=-6)
    mix("ItemDrop", [
        ("synth", "0.25", "brownnoise", "lowpass", "300", "fade", "q", "0.002", "0.25", "0.2",
         "pad", "0", "0.15"),
        ("synth", "0.06", "square", "1300", "lowpass", "3000", "fade", "q", "0.001", "0.06",
         "0.05", "pad", "0.05", "0.29"),
    ], tmp)
    mix("ItemHitMother", [
        ("synth", "0.35", "sine", "160-60", "fade", "q", "0.002", "0.35", "0.3", "pad", "0",
         "0.15"),
        ("synth", "0.12", "brownnoise", "lowpass", "900", "fade", "q", "0.002", "0.12", "0.1",
         "pad", "0", "0.38"),
    ], tmp)
    # The ball gun: a soft pop out, a balloon bursting, a bottle knocked over.
    synth("GunShot", 0.3, "sine", "600-180", "brownnoise", "remix", "-", "lowpass", "2500",
          "fade", "q", "0.001", "0.3", "0.25", peak=-5)
    synth("BalloonPop", 0.3, "whitenoise", "highpass", "700", "fade", "q", "0.001", "0.3",
          "0.28", "reverb", "30", "50", "40", peak=-3)
    synth("BottlePop", 0.4, "sine", "2100", "sine", "3150", "tremolo", "18", "40", "fade", "q",
          "0.002", "0.4", "0.36", "remix", "-")
    # The mother starts a chase: a rising stab; she gives up her search: a falling sigh.
    mix("ChaseSting", [
        ("synth", "0.7", "sawtooth", "220-440", "sawtooth", "277-554", "remix", "-",
         "lowpass", "2200", "fade", "q", "0.005", "0.7", "0.4", "gain", "-4"),
        ("synth", "0.12", "whitenoise", "highpass", "2500", "fade", "q", "0.002", "0.12", "0.1",
         "pad", "0", "0.58"),
    ], tmp, peak=-3)
    synth("SearchOver", 0.9, "sine", "660-330", "sine", "495-248", "remix", "-",
          "fade", "q", "0.02", "0.9", "0.6", peak=-6)
    television(tmp)


def arpeggio(clip, notes, step, seconds, tmp):
    parts = []
    for i, frequency in enumerate(notes):
        ring = seconds - i * step
        parts.append(("synth", f"{ring:.3f}", "pluck", f"{frequency}", "fade", "q", "0.003",
                      f"{ring:.3f}", f"{ring * 0.9:.3f}", "pad", f"{i * step:.3f}", "0"))
    mix(clip, parts, tmp)


def television(tmp):
    """A murmur of voices and a crowd under it, eight seconds that loop."""
    seconds = 8.5
    crowd = tmp / "tv.crowd.wav"
    run("sox", "-n", "-r", EFFECT_RATE, "-c", "1", crowd, "synth", seconds, "pinknoise",
        "bandpass", "700", "900", "tremolo", "0.5", "40", "gain", "-12")
    speech = tmp / "tv.speech.wav"
    run("sox", "-n", "-r", EFFECT_RATE, "-c", "1", speech, "synth", seconds, "brownnoise",
        "bandpass", "450", "300", "tremolo", "4", "90", "tremolo", "0.75", "60")
    joined = tmp / "tv.wav"
    run("sox", "-m", crowd, speech, "-b", "16", "-t", "wavpcm", joined)
    looped = tmp / "tv.loop.wav"
    crossfade_loop(joined, looped, 0.5)
    encode(looped, AUDIO / "FatherTelevision.ogg", "effect", ["norm", "-6"])


def crossfade_loop(source, target, seconds):
    """Noise has no seam to meet: the last `seconds` fade into the first, so
    the end runs on into the start."""
    with wave.open(str(source), "rb") as file:
        rate = file.getframerate()
        width = file.getsampwidth()
        data = file.readframes(file.getnframes())
    if width != 2:
        sys.exit(f"{source}: expected 16-bit samples")
    samples = list(struct.unpack(f"<{len(data) // 2}h", data))
    fade = int(seconds * rate)
    body = len(samples) - fade
    for i in range(fade):
        weight = i / fade
        samples[i] = int(samples[i] * weight + samples[body + i] * (1.0 - weight))
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(struct.pack(f"<{body}h", *samples[:body]))


# ---------------------------------------------------------------- music


def note_frequency(name):
    semitones = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    pitch = semitones[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        pitch -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((pitch + 12 * (int(rest) - 4)) / 12)


def render_loop(path, bpm, bars, voices):
    """Mixes notes into a buffer of exactly `bars` bars; a tail that runs past the
    end wraps to the start, so the loop joins itself with no click."""
    beat = 60.0 / bpm
    total = int(round(bars * 4 * beat * MUSIC_RATE))
    buffer = [0.0] * total
    for pattern, instrument, level in voices:
        for start_beat, name, beats in pattern:
            frequency = note_frequency(name) if name != "tick" else 0.0
            length = int(beats * beat * MUSIC_RATE)
            start = int(round(start_beat * beat * MUSIC_RATE))
            for n in range(length):
                t = n / MUSIC_RATE
                buffer[(start + n) % total] += level * instrument(frequency, t, beats * beat)
    peak = max(abs(v) for v in buffer) or 1.0
    scale = 0.5 / peak
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(MUSIC_RATE)
        out.writeframes(b"".join(struct.pack("<h", int(v * scale * 32767)) for v in buffer))


def pluck(frequency, t, length):
    envelope = math.exp(-t * 6.0) * min(1.0, t / 0.004) * min(1.0, (length - t) / 0.02)
    return envelope * (math.sin(2 * math.pi * frequency * t) +
                       0.3 * math.sin(4 * math.pi * frequency * t))


def pad(frequency, t, length):
    envelope = min(1.0, t / 0.4) * min(1.0, (length - t) / 0.4)
    return envelope * (math.sin(2 * math.pi * frequency * t) +
                       0.2 * math.sin(2 * math.pi * frequency * 1.005 * t))


def tick(_, t, length):
    noise = random.Random(int(t * MUSIC_RATE))
    envelope = math.exp(-t * 90.0) * min(1.0, t / 0.002) * min(1.0, (length - t) / 0.005)
    return envelope * (noise.random() * 2 - 1)


def drum(_, t, length):
    envelope = math.exp(-t * 14.0) * min(1.0, t / 0.002) * min(1.0, (length - t) / 0.01)
    return envelope * math.sin(2 * math.pi * (70 - 30 * t) * t)


def music(tmp):
    # The house: a tiptoeing bass in A minor over a slow pad, eight bars.
    walk = ["A2", "C3", "E3", "C3", "A2", "C3", "E3", "G3", "F2", "A2", "C3", "A2", "E2", "G#2",
            "B2", "E3"]
    bass = [(i * 2, walk[i % 16], 0.9) for i in range(16)]
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["D3", "F3", "A3"], ["E3", "G#3", "B3"]]
    harmony = [(bar * 8, name, 8) for bar, chord in enumerate(chords) for name in chord]
    sneaky = [(beat + 0.5, "E5" if beat % 4 else "A4", 0.4) for beat in range(0, 32, 2)]
    house = tmp / "house.wav"
    render_loop(house, 96, 8, [(bass, pluck, 1.0), (harmony, pad, 0.12), (sneaky, pluck, 0.25)])
    encode(house, AUDIO / "BackgroundMusic.ogg", "music", ["norm", "-6"])

    # The punishment: a march of drum and ticking clock, the same key, brisker.
    ticks = [(beat / 2, "tick", 0.25) for beat in range(64)]
    drums = [(beat, "tick", 0.6) for beat in range(0, 32, 2)]
    riff = ["A2", "A2", "C3", "A2", "G2", "G2", "E2", "G2"]
    line = [(i * 2 + 1, riff[i % 8], 0.8) for i in range(16)]
    punish = tmp / "punish.wav"
    render_loop(punish, 120, 8, [(ticks, tick, 0.5), (drums, drum, 1.0), (line, pluck, 0.7)])
    encode(punish, AUDIO / "PunishmentMusic.ogg", "music", ["norm", "-6"])
    chase_music(tmp)


def chase_music(tmp):
    """Laid over the house's music while the mother chases: a quick heartbeat of drum and bass."""
    beats = [(beat / 2, "tick", 0.7) for beat in range(0, 32, 2)]
    thumps = [(beat / 2 + 0.25, "tick", 0.4) for beat in range(0, 32, 2)]
    bass = [(i, ["A2", "A2", "Bb2", "A2"][i % 4], 0.5) for i in range(16)]
    chase = tmp / "chase.wav"
    render_loop(chase, 150, 4, [(beats, drum, 1.0), (thumps, drum, 0.6), (bass, pluck, 0.6)])
    encode(chase, AUDIO / "ChaseMusic.ogg", "music", ["norm", "-8"])


def main():
    AUDIO.mkdir(parents=True, exist_ok=True)
    for old in AUDIO.glob("*.ogg"):
        old.unlink()
    with tempfile.TemporaryDirectory() as folder:
        tmp = Path(folder)
        for clip, line in sorted(voice_lines().items()):
            speak(clip, line, tmp)
        effects(tmp)
        music(tmp)
    lengths = {clip.stem: round(measured(clip), 4) for clip in sorted(AUDIO.glob("*.ogg"))}
    (AUDIO / "clips.json").write_text(json.dumps(lengths, indent=2) + "\n")
    print(f"{len(lengths)} clips, {sum(lengths.values()):.1f} s, "
          f"{sum(c.stat().st_size for c in AUDIO.glob('*.ogg')) // 1024} KiB")


if __name__ == "__main__":
    main()
