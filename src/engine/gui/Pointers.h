#pragma once

/// Turns the input's pointer reports into the events of `EventTrigger`.
namespace engine::Pointers {

/// The application calls it at the start of each frame.
void Dispatch();

} // namespace engine::Pointers
