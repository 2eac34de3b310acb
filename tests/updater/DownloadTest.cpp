#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

#include "foundation/ZeitTeile.h"
#include "tests/updater/DownloadTestHilfen.h"
#include "updater/UpdaterDateienC.h"

namespace fs = std::filesystem;

namespace {
class Downloads : public DownloadServer {
 protected:
  // Downloads Ordvane/<name> (served with the given content) to the download folder.
  bool Laden(const std::string& name, const std::string& inhalt, int64_t groesse, std::string& fehler,
             const std::string& adresse = "") {
    Server("Ordvane/" + name, inhalt);
    return D->DateiHerunterladen(adresse.empty() ? Adresse("Ordvane/" + name) : adresse, name, groesse, 0, fehler);
  }
  std::string Ziel(const std::string& name) { return DownloadOrdner() + name; }
};
const std::string kInhalt = "Inhalt der Datei";  // 16 bytes
const std::string kZertifikat = "Das HTTPS-Zertifikat konnte nicht geprüft werden oder ist ungültig.";
}  // namespace

TEST_F(Downloads, AdressenUndStatusfolgen) {
  Vorbereiten("status");
  std::string fehler;
  // The scheme in capitals is HTTPS too.
  std::string gross = Adresse("Ordvane/gross.dat");
  gross.replace(0, 5, "HTTPS");
  EXPECT_TRUE(Laden("gross.dat", kInhalt, 16, fehler, gross)) << fehler;
  EXPECT_EQ(TTempOrdner::Lesen(Ziel("gross.dat")), kInhalt);

  // Plain HTTP: refused without a request and without a retry.
  std::string http = Adresse("Ordvane/http.dat");
  http.replace(0, 5, "http");
  EXPECT_FALSE(Laden("http.dat", kInhalt, 16, fehler, http));
  EXPECT_NE(fehler.find("nach 1 Versuchen"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find("Der Updater erlaubt nur HTTPS-Downloads."), std::string::npos) << fehler;
  EXPECT_TRUE(Anfragen("Ordvane/http.dat").empty());
  EXPECT_FALSE(fs::exists(Ziel("http.dat")));

  // 503, 503, 200: the file arrives with the third request.
  Ablauf("Ordvane/drei.dat", {"status 503", "status 503", "datei"});
  EXPECT_TRUE(Laden("drei.dat", kInhalt, 16, fehler)) << fehler;
  EXPECT_EQ(Anfragen("Ordvane/drei.dat").size(), 3u);
  EXPECT_EQ(TTempOrdner::Lesen(Ziel("drei.dat")), kInhalt);

  // 404 and 302 are not retried, and the redirect's target is never asked for.
  Ablauf("Ordvane/fehlt.dat", {"status 404"});
  EXPECT_FALSE(Laden("fehlt.dat", kInhalt, 16, fehler));
  EXPECT_NE(fehler.find("HTTPS-Abruf fehlgeschlagen (HTTP 404)"), std::string::npos) << fehler;
  EXPECT_EQ(Anfragen("Ordvane/fehlt.dat").size(), 1u);
  Ablauf("Ordvane/weiter.dat", {"status 302"});
  EXPECT_FALSE(Laden("weiter.dat", kInhalt, 16, fehler));
  EXPECT_NE(fehler.find("(HTTP 302)"), std::string::npos) << fehler;
  EXPECT_EQ(Anfragen("Ordvane/weiter.dat").size(), 1u);
  EXPECT_TRUE(THttpsTestServer::Anfragen("/baum/umgeleitet").empty());
  EXPECT_FALSE(fs::exists(Ziel("weiter.dat")));
}

TEST_F(Downloads, EineUnbekannteZertifizierungOhneWiederholung) {
  // An unknown authority: the certificate text, no retry, the answer never used.
  std::string fehler;
  THttpsEinstellungen fremd;
  Vorbereiten("fremd", fremd);
  TUpdaterDownload fremdCa(*U->Lauf, Fortschritt, [&] {
    THttpsEinstellungen e = D->Https();
    e.CaDatei = CaDatei("fremd.pem");
    return e;
  }());
  Server("Ordvane/a.dat", kInhalt);
  EXPECT_FALSE(fremdCa.DateiHerunterladen(Adresse("Ordvane/a.dat"), "a.dat", 16, 0, fehler));
  EXPECT_NE(fehler.find("nach 1 Versuchen"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find(kZertifikat), std::string::npos) << fehler;
#ifdef _WIN32
  // Authorities of its own (only tests give them; the programs trust the system's store, which the
  // Windows HTTP services check before anything is sent) are checked by the Windows client once the
  // request is out: the server may see that one request, whose answer is never read.
  EXPECT_LE(Anfragen("Ordvane/a.dat").size(), 1u);
#else
  EXPECT_TRUE(Anfragen("Ordvane/a.dat").empty());
#endif
  EXPECT_FALSE(fs::exists(Ziel("a.dat")));
}

TEST_F(Downloads, EinNameDenDasZertifikatNichtNenntOhneAnfrageUndOhneWiederholung) {
  if (NamensPruefungFehlt()) GTEST_SKIP() << "Wine's WinHTTP does not check the certificate's name against an address";
  Vorbereiten("name");
  Server("Ordvane/a.dat", kInhalt);
  std::string fehler;
  EXPECT_FALSE(D->DateiHerunterladen(FremderName("baum/name/updates") + "Ordvane/a.dat", "a.dat", 16, 0, fehler));
  EXPECT_NE(fehler.find("nach 1 Versuchen"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find(kZertifikat), std::string::npos) << fehler;
  EXPECT_TRUE(Anfragen("Ordvane/a.dat").empty());
  EXPECT_FALSE(fs::exists(Ziel("a.dat")));
}

TEST_F(Downloads, StockenAbbruchUndZeitbudget) {
  // A stall longer than the response time-out is retried.
  THttpsEinstellungen kurz;
  kurz.LeseZeit = 300;
  Vorbereiten("stockt", kurz);
  std::string fehler;
  Ablauf("Ordvane/s.dat", {"stockt", "datei"});
  EXPECT_TRUE(Laden("s.dat", kInhalt, 16, fehler)) << fehler;
  EXPECT_EQ(Anfragen("Ordvane/s.dat").size(), 2u);

  // A connection dropped inside the body is retried; after the last attempt no partial file stays.
  Ablauf("Ordvane/ab1.dat", {"abbruch", "datei"});
  EXPECT_TRUE(Laden("ab1.dat", kInhalt, 16, fehler)) << fehler;
  Ablauf("Ordvane/ab3.dat", {"abbruch"});
  EXPECT_FALSE(Laden("ab3.dat", kInhalt, 16, fehler));
  EXPECT_EQ(Anfragen("Ordvane/ab3.dat").size(), 3u);
  EXPECT_NE(fehler.find("HTTPS-Download nach 3 Versuchen fehlgeschlagen"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find("EUpdaterHttpsClient"), std::string::npos) << fehler;
  EXPECT_FALSE(fs::exists(Ziel("ab3.dat")));

  // A short budget ends a stalled request with the time-limit error.
  THttpsEinstellungen budget;
  budget.GesamtZeit = 800;
  Vorbereiten("budget", budget);
  Ablauf("Ordvane/b.dat", {"stockt"});
  EXPECT_FALSE(Laden("b.dat", kInhalt, 16, fehler));
  EXPECT_NE(fehler.find("Die maximale Wartezeit für den HTTPS-Abruf wurde überschritten."), std::string::npos) << fehler;
  EXPECT_FALSE(fs::exists(Ziel("b.dat")));
}

TEST_F(Downloads, LaengenUserAgentUndKodierterPfad) {
  Vorbereiten("laenge");
  std::string fehler;
  // Longer or shorter than listed, announced or not: the transfer fails at once and leaves nothing.
  struct Fall {
    std::string Name, Schritt;
    int64_t Gelistet;
  };
  const Fall faelle[] = {
      {"lang.dat", "datei", 10}, {"kurz.dat", "datei", 20}, {"ohne.dat", "ohnelaenge", 10}, {"luege.dat", "laenge 30", 16},
  };
  for (const auto& f : faelle) {
    Ablauf("Ordvane/" + f.Name, {f.Schritt});
    EXPECT_FALSE(Laden(f.Name, kInhalt, f.Gelistet, fehler)) << f.Name;
    EXPECT_NE(fehler.find("nach 1 Versuchen"), std::string::npos) << fehler;
    EXPECT_FALSE(fs::exists(Ziel(f.Name))) << f.Name;
  }

  // The user agent, and a blank and an umlaut percent-encoded as UTF-8.
  Server("Ordvane/Neue Daten/Müller.txt", kInhalt);
  EXPECT_TRUE(D->DateiHerunterladen(Adresse("Ordvane/Neue Daten/Müller.txt"), "m.txt", 16, 0, fehler)) << fehler;
  EXPECT_EQ(Anfragen("Ordvane/Neue"), (std::vector<std::string>{"/baum/laenge/updates/Ordvane/Neue%20Daten/M%C3%BCller.txt"}));
  EXPECT_EQ(UserAgents("/baum/laenge/updates/Ordvane/Neue"), (std::vector<std::string>{"Aktualo HTTPS"}));
}

TEST_F(Downloads, PhaseLaedtPrueftUndDatiert) {
  Vorbereiten("phase");
  const std::string a(3000, 'a'), b = "bbbb";
  Server("Aktualo/manifest.txt", Manifest({Zeile("Aktualo.dat", a.size(), "2025-06-10 12:00:30")}));
  Server("Ordvane/manifest.txt", Manifest({Zeile("sub/b.dat", b.size(), "2024-01-02 03:04")}));
  Server("Aktualo/Aktualo.dat", a);
  Server("Ordvane/sub/b.dat", b);
  ASSERT_TRUE(D->DownloadListeErstellen());
  ASSERT_TRUE(D->DownloadsAusfuehren());
  const std::string down = DownloadOrdner();
  EXPECT_EQ(TTempOrdner::Lesen(down + "Aktualo.dat"), a);
  EXPECT_EQ(TTempOrdner::Lesen(down + "sub/b.dat"), b);
  EXPECT_TRUE(GleicheMinute(DateiDatum(down + "sub/b.dat"), ZeitZusammensetzen({2024, 1, 2, 3, 4, 0, 0})));
  EXPECT_EQ(D->AktSize, D->MaxSize);
  EXPECT_TRUE(Fortschritt.Fertig);
  EXPECT_EQ(U->Fenster.Status, "Aktualisierung wurde heruntergeladen");
  EXPECT_TRUE(U->Fenster.Meldungen.empty());
  EXPECT_FALSE(D->FHttpAktiv);
  // What arrived is recorded with its fingerprint; the record is all the installation takes.
  ASSERT_EQ(U->Lauf->Empfangen.Alle().size(), 2u);
  EXPECT_EQ(U->Lauf->Empfangen.Finden("sub\\b.dat")->Sha256, Sha256(b));
  // Complete copies in the download folder are never taken by a later run: it fetches them again.
  ASSERT_TRUE(D->DownloadListeErstellen());
  EXPECT_EQ(D->DownloadFiles.size(), 2u);

  // A body shorter than listed without a length: the size check logs, deletes and fails the phase.
  Vorbereiten("kurz");
  Server("Aktualo/manifest.txt", Manifest({}));
  Server("Ordvane/manifest.txt", Manifest({Zeile("k.dat", 10)}));
  Server("Ordvane/k.dat", "12345");
  Ablauf("Ordvane/k.dat", {"ohnelaenge"});
  ASSERT_TRUE(D->DownloadListeErstellen());
  EXPECT_FALSE(D->DownloadsAusfuehren());
  EXPECT_TRUE(LogEnthaelt("Falsche Downloadgröße bei \"" + DownloadOrdner() + "k.dat\": erwartet 10 Bytes, erhalten 5 Bytes"));
  EXPECT_FALSE(fs::exists(DownloadOrdner() + "k.dat"));
  ASSERT_EQ(U->Fenster.Meldungen.size(), 1u);
  EXPECT_EQ(U->Fenster.Meldungen[0],
            "Es ist ein Fehler beim Herunterladen der Aktualisierung aufgetreten!\r\nDie heruntergeladene Datei ist unvollständig");
  EXPECT_EQ(U->Lauf->Status, sError);
  EXPECT_TRUE(U->Lauf->CancelS);

  // A date the file system cannot take is a warning; the download counts.
  Vorbereiten("datum");
  Server("Aktualo/manifest.txt", Manifest({}));
  Server("Ordvane/manifest.txt", Manifest({Zeile("alt.dat", 1, "1975-01-01 00:00")}));
  Server("Ordvane/alt.dat", "x");
  ASSERT_TRUE(D->DownloadListeErstellen());
  EXPECT_TRUE(D->DownloadsAusfuehren());
  EXPECT_TRUE(LogEnthaelt("Das Dateidatum von \""));
  EXPECT_EQ(U->Log->WarningsCount(), 1);
}

TEST_F(Downloads, AbbruchImGrossenDownload) {
  Vorbereiten("abbruch");
  const std::string gross(4 << 20, 'g');
  Server("Aktualo/manifest.txt", Manifest({}));
  Server("Ordvane/manifest.txt", Manifest({Zeile("gross.dat", gross.size())}));
  Server("Ordvane/gross.dat", gross);
  Ablauf("Ordvane/gross.dat", {"langsam"});
  ASSERT_TRUE(D->DownloadListeErstellen());
  // The user presses Cancel once part of the file has arrived.
  U->Fenster.BeimPumpen = [this] {
    if (Fortschritt.Wert > 0 && Fortschritt.Wert < static_cast<int64_t>(4 << 20)) U->Lauf->CancelS = true;
  };
  EXPECT_FALSE(D->DownloadsAusfuehren());
  EXPECT_TRUE(U->Lauf->CancelS);
  EXPECT_FALSE(fs::exists(DownloadOrdner() + "gross.dat"));
  EXPECT_TRUE(U->Fenster.Meldungen.empty());
  EXPECT_EQ(U->Lauf->Status, sNoUpdated);
  EXPECT_EQ(U->Log->ErrorsCount(), 0);
  EXPECT_FALSE(D->FHttpAktiv);
}

TEST_F(Downloads, EveryWaitEndsWithACancel) {
  // A file that another program holds for a moment cannot be deleted: the attempts, 25 ms apart, end
  // with the first Cancel met while waiting.
  Vorbereiten("warten");
  int gewartet = 0;
  U->Lauf->Warten = [&](int) {
    ++gewartet;
    U->Lauf->CancelS = true;
  };
#ifdef _WIN32
  const int kGesperrt = ERROR_SHARING_VIOLATION;
#else
  const int kGesperrt = EBUSY;
#endif
  int versuche = 0;
  EXPECT_FALSE(U->Lauf->Wiederholen(251, 25, [&](int& code) {
    ++versuche;
    code = kGesperrt;
    return false;
  }));
  EXPECT_EQ(versuche, 1);
  EXPECT_EQ(gewartet, 1);

  // A date the file system cannot take (before 1980) is not tried again at all.
  Vorbereiten("datum");
  gewartet = 0;
  U->Lauf->Warten = [&](int) { ++gewartet; };
  Server("Aktualo/manifest.txt", Manifest({}));
  Server("Ordvane/manifest.txt", Manifest({Zeile("alt.dat", 1, "1975-01-01 00:00")}));
  Server("Ordvane/alt.dat", "x");
  ASSERT_TRUE(D->DownloadListeErstellen());
  EXPECT_TRUE(D->DownloadsAusfuehren());
  EXPECT_EQ(gewartet, 0);

  // A deletion that no attempt can mend (a folder that is not empty) is not tried again.
#ifdef _WIN32
  // Wine says "access denied" for it, which a virus scanner may cause for a moment: tried again there.
  if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) return;
#endif
  Vorbereiten("dauerhaft");
  U->Tmp.Schreiben("temp/voll/datei.txt", "x");
  gewartet = 0;
  U->Lauf->Warten = [&](int) { ++gewartet; };
  EXPECT_FALSE(U->Lauf->Loeschen(U->Temp + "voll", 251, 25));
  EXPECT_EQ(gewartet, 0);
}
