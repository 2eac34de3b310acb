/*
 * Encodes small pictures in memory and gives them to TurnierLogoAnzeigen, which has three
 * outcomes: a decoded image, an empty image without an error, or an empty image with ETurnierLogo.
 * Kodiert supplies the bytes, and Fehler turns the exception into text, so "" means that nothing
 * was thrown. Several cases start with a valid 3x3 image, which shows that an old picture does not
 * survive.
 */
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "setup/ui/LogoBild.h"

namespace {

TBytes Kodiert(wxBitmapType typ, int breite, int hoehe) {
  // SaveFile looks for its encoder among the registered handlers, so they have to be registered
  // first.
  wxInitAllImageHandlers();
  wxImage bild(breite, hoehe);
  bild.SetRGB(wxRect(0, 0, breite, hoehe), 200, 30, 40);
  wxMemoryOutputStream aus;
  EXPECT_TRUE(bild.SaveFile(aus, typ));
  TBytes b(aus.GetSize());
  aus.CopyTo(b.data(), b.size());
  return b;
}

std::string Fehler(wxImage& bild, const std::string& format, const TBytes& daten) {
  try {
    TurnierLogoAnzeigen(bild, format, daten);
  } catch (const ETurnierLogo& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(LogoBild, DekodiertNachFormatwort) {
  struct Fall {
    wxBitmapType Typ;
    const char* Format;
  };
  // The format word is accepted in either case, and jpg and jpeg both mean JPEG. The unequal sides
  // 7 and 5 would reveal swapped dimensions.
  for (const auto& f : {Fall{wxBITMAP_TYPE_PNG, "png"}, Fall{wxBITMAP_TYPE_JPEG, "JPG"},
                        Fall{wxBITMAP_TYPE_JPEG, "jpeg"}, Fall{wxBITMAP_TYPE_BMP, "bmp"}}) {
    wxImage bild;
    EXPECT_EQ(Fehler(bild, f.Format, Kodiert(f.Typ, 7, 5)), "") << f.Format;
    ASSERT_TRUE(bild.IsOk()) << f.Format;
    EXPECT_EQ(bild.GetWidth(), 7);
    EXPECT_EQ(bild.GetHeight(), 5);
  }
}

TEST(LogoBild, LeerOhneFehlerOderMitGrund) {
  wxImage bild(3, 3);
  // The bytes are a valid PNG, but the format word decides: an unsupported word gives an empty
  // image, not an error.
  EXPECT_EQ(Fehler(bild, "gif", Kodiert(wxBITMAP_TYPE_PNG, 2, 2)), "");
  EXPECT_FALSE(bild.IsOk());
  bild = wxImage(3, 3);
  EXPECT_EQ(Fehler(bild, "png", {}), "");
  EXPECT_FALSE(bild.IsOk());

  // A header that promises a picture but no data follows: the decoder's failure reaches the caller.
  TBytes kaputt = Kodiert(wxBITMAP_TYPE_PNG, 4, 4);
  // A PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the declared size and
  // break off 7 bytes into the next chunk.
  kaputt.resize(40);
  bild = wxImage(3, 3);
  EXPECT_EQ(Fehler(bild, "png", kaputt), "Das Turnierlogo konnte nicht gelesen werden.");
  EXPECT_FALSE(bild.IsOk());

  // 100 megapixels declared: refused before any decoding.
  TBytes riesig = Kodiert(wxBITMAP_TYPE_PNG, 4, 4);
  // 0x2710 is 10000, stored big-endian as PNG requires. Width starts at byte 16, after the
  // signature, chunk length and chunk type; height follows at byte 20.
  const uint8_t zehntausend[4] = {0x00, 0x00, 0x27, 0x10};
  std::copy(zehntausend, zehntausend + 4, riesig.begin() + 16);
  std::copy(zehntausend, zehntausend + 4, riesig.begin() + 20);
  EXPECT_EQ(Fehler(bild, "png", riesig), "Das Turnierlogo konnte nicht gelesen werden.");
  EXPECT_FALSE(bild.IsOk());
}

TEST(LogoBild, DpiOhneFenster) {
  // Falls back to 96 if the display reports no resolution. Scaling 96 from a base of 96 yields the
  // resolution itself, for example 144 at 144 dpi.
  const int dpi = wxGetDisplayPPI().x > 0 ? wxGetDisplayPPI().x : 96;
  EXPECT_EQ(DpiSkalieren(nullptr, 96), dpi);
}
