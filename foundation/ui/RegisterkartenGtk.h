#pragma once
// GTK side of the tab control's helpers, for code that works with GTK's own widgets.
#include <gtk/gtk.h>

// The label inside a tab's caption widget (the widget itself when it is one), or null.
GtkWidget* RegisterkartenLabel(GtkWidget* reiter);
