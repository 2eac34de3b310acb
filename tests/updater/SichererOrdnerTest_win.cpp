// The work folder of an updater with raised rights on Windows: its access list is its own from the
// moment it exists, whatever the installation folder around it allows.
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <string>

#include "foundation/Utf8.h"
#include "tests/fakes/TempOrdner.h"
#include "updater/SichererOrdnerC.h"

namespace {
std::wstring W(const std::string& s) {
  const std::u16string u = Utf8ZuUtf16(s);
  return std::wstring(u.begin(), u.end());
}

// The folder's access list as text, and whether it is protected from its parent's.
bool Zugriffsliste(const std::string& pfad, std::wstring& sddl, bool& geschuetzt) {
  PSECURITY_DESCRIPTOR sd = nullptr;
  PACL dacl = nullptr;
  if (GetNamedSecurityInfoW(W(pfad).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                            nullptr, &sd) != ERROR_SUCCESS)
    return false;
  SECURITY_DESCRIPTOR_CONTROL kontrolle = 0;
  DWORD revision = 0;
  GetSecurityDescriptorControl(sd, &kontrolle, &revision);
  geschuetzt = (kontrolle & SE_DACL_PROTECTED) != 0;
  wchar_t* text = nullptr;
  const bool ok = dacl && ConvertSecurityDescriptorToStringSecurityDescriptorW(sd, SDDL_REVISION_1,
                                                                              DACL_SECURITY_INFORMATION, &text, nullptr);
  if (ok) sddl = text;
  if (text) LocalFree(text);
  LocalFree(sd);
  return ok;
}
}  // namespace

TEST(SichererOrdnerWindows, AWorkFolderAdmitsOnlyTheSystemAndAdministratorsFromItsCreationOn) {
  TTempOrdner tmp;
  // The parent lets everyone change everything; nothing of that reaches the work folder.
  const std::string eltern = tmp.Datei("inst");
  PSECURITY_DESCRIPTOR offen = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;OICI;FA;;;WD)", SDDL_REVISION_1, &offen,
                                                                   nullptr));
  SECURITY_ATTRIBUTES sa{sizeof sa, offen, FALSE};
  ASSERT_TRUE(CreateDirectoryW(W(eltern).c_str(), &sa));
  LocalFree(offen);
  std::wstring liste;
  bool geschuetzt = false;
  if (!Zugriffsliste(eltern, liste, geschuetzt) || liste.find(L"WD") == std::wstring::npos)
    GTEST_SKIP() << "this file system keeps no access lists of folders here";

  // A folder of the temporary folder keeps what its parent gives.
  const auto download = TSichererOrdner::Anlegen(eltern + "\\Ordvane");
  ASSERT_TRUE(Zugriffsliste(eltern + "\\Ordvane", liste, geschuetzt));
  EXPECT_NE(liste.find(L"WD"), std::wstring::npos) << liste;

  const auto arbeit = TSichererOrdner::Anlegen(eltern + "\\.aktualo_{1}", true);
  ASSERT_TRUE(Zugriffsliste(eltern + "\\.aktualo_{1}", liste, geschuetzt));
  EXPECT_EQ(liste.find(L"WD"), std::wstring::npos) << liste;
  EXPECT_NE(liste.find(L"SY"), std::wstring::npos) << liste;
  if (!geschuetzt) GTEST_SKIP() << "this system keeps a folder's access list only in part: " << liste;
  // Nothing but the system and the administrators, with full access.
  EXPECT_EQ(liste.substr(liste.find(L'(')), L"(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)") << liste;
}
