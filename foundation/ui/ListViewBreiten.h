#pragma once
// Column widths of report lists remembered per profile in the settings file. A window sets its
// default widths, then calls ListViewBreitenLaden (again when its columns change), and attaches a
// tracker once at creation; the tracker keeps columns from being dragged narrower than the minimum
// and saves the profile each time the user finished dragging.
#include <wx/window.h>

#include <functional>
#include <string>

class TReportListe;

// "MM" plus a blank in the list's font, plus 20; at least 40.
int MindestSpaltenbreite(const TReportListe* liste);
void MindestbreitenAnwenden(TReportListe* liste);
// Restores the profile's widths; a list whose window is not shown yet is restored again once it is,
// scaled to its real width then.
void ListViewBreitenLaden(TReportListe* liste, const std::string& profil, bool tagVerwendenS);
// False when the settings file could not be written (the old file then stays as it was).
bool ListViewBreitenSpeichern(TReportListe* liste, const std::string& profil, bool tagVerwendenS);
// Erases every width profile from the settings file (when it exists); other sections stay.
void ListViewBreitenZuruecksetzen();

using TNachBreitenAenderung = std::function<void(TReportListe* liste)>;
// Watches the list for as long as it lives. nachAenderung runs after a drag ended, before saving.
void ListViewBreitenVerfolgen(wxWindow* besitzer, TReportListe* liste, const std::string& profil,
                              TNachBreitenAenderung nachAenderung = {}, bool tagVerwendenS = false);
// The standings list: profile "RanglisteStandard", or "RanglisteStatistik" while column 3 is hidden.
void RanglisteBreitenVerfolgen(wxWindow* besitzer, TReportListe* liste);
// The profile a tracked list saves to now ("" when the list is not tracked).
std::string ListViewProfilVon(const TReportListe* liste);
