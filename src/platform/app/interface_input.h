#pragma once
// Hands what the input service saw this frame to the interface: fingers (the mouse is one) as pointers, the
// wheel as scrolling, typed text and editing keys to the field that has focus; and takes the keyboard from
// the game while a field has it.

namespace platform {

class World;

// Runs at the start of every frame, after the input service has taken in the frame's events.
void ConnectInterfaceToInput(World& world);

}  // namespace platform
