/*
 * Runs ImGui on a window and context owned by others: open sets it up once, handle feeds it
 * events, and draw builds and renders one frame of the panel. Until opened and shown, the last two
 * return at once.
 */
#include "desktop/Inspector.h"

#include "desktop/DriverAllocations.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace desktop {

Inspector::~Inspector() {
    if (!open_) return;
    // The backends keep their state in the ImGui context, so they shut down before it is
    // destroyed.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void Inspector::open(SDL_Window* window, void* glContext) {
    const DriverAllocations driver;
    ImGui::CreateContext();
    // Its layout is not worth a file in the player's working folder.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    open_ = true;
}

bool Inspector::handle(const SDL_Event& event) {
    if (!open_ || !shown_) return false;
    // ImGui gets the event even when the result lets the game have it too, so its own input state
    // stays complete.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        // ImGui claims the mouse when it is over or held by one of its windows.
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return io.WantCaptureKeyboard;
    default:
        return false;
    }
}

void Inspector::draw(engine::Engine& engine) {
    if (!open_ || !shown_) return;
    const DriverAllocations driver;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The backends' new frames come first, as they supply the size, time and input this one reads.
    ImGui::NewFrame();
    panel_.draw(engine);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace desktop
