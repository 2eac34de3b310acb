#pragma once
// A waiting step for long waits started from a window (StartProgramAndWait, OpenInTextEditor): it
// lets the window go on processing its events, so it never hangs while a started program runs.
#include <functional>

std::function<void()> FensterWarteSchritt();
