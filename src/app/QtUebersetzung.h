#pragma once

/// Qt's own texts in German whatever the system's locale, as the rest of the program: the key names
/// of menu shortcuts ("Strg+O"), the labels and buttons of Qt's file dialogs. Installs Qt's German
/// translation on the application; true when it was installed. Main thread, after the application
/// is made.
bool qtUebersetzungLaden();
