#pragma once

// The application's pop-up hint switch: while it is off no tool tip of the
// program shows. On at start.
bool ApplicationShowsHints();
void SetApplicationShowHints(bool show);
