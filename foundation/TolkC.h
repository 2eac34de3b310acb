#pragma once
// Speech and braille output through the running screen reader.
#include <string>

// Speaks and brailles the text (after removing "&" and trimming) through the running screen reader,
// queued after what it is saying; an empty text is dropped. Never throws.
void TolkOutput(const std::string& text);
