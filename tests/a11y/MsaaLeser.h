#pragma once
// What a Windows screen reader reads of the program's shown windows through MSAA, as JSON: every
// control that takes the focus, with its name, role and state as the accessibility objects answer,
// and for a control named by its label the name the screen readers' label rule gives it (the
// static text before it in tab order), and the status line with its text and whether it can be
// seen. Only Windows has MSAA; elsewhere the reading fails with its reason.
#include <string>
#include <vector>

class wxWindow;

bool MsaaLesen(const std::vector<wxWindow*>& fenster, std::string& json, std::string& fehler);
