#pragma once

// The OpenAL extensions the engine asks for by name. The browser's OpenAL
// has none of them, so only their types are needed for the engine to build.
#include <AL/al.h>
#include <AL/alc.h>

typedef ALCboolean (*PFNALCSETTHREADCONTEXTPROC)(ALCcontext* context);
typedef void (*LPALDEFERUPDATESSOFT)(void);
typedef void (*LPALPROCESSUPDATESSOFT)(void);
