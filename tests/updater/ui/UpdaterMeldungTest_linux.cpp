// The updater's probe of the main program's single-instance lock against the real single-instance
// check of wx in another process (a lock file in the user's runtime folder, here).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/wx.h>
#include <wx/snglinst.h>

#include "foundation/InstanzKanal.h"
#include "tests/fakes/TempOrdner.h"
#include "updater/SystemAbfragenC.h"

TEST(UpdaterMeldung, SperreDerEinzelinstanzEinesAnderenProzesses) {
  TTempOrdner tmp;
  setenv("XDG_RUNTIME_DIR", tmp.Pfad().c_str(), 1);
  const std::string ordner = InstanzOrdner();
  ASSERT_FALSE(ordner.empty());
  const std::string name = "Ordvane V1.0.0 (Beta 3)";
  EXPECT_FALSE(MutexVorhanden(name));

  int bereit[2], ende[2];
  ASSERT_EQ(pipe(bereit), 0);
  ASSERT_EQ(pipe(ende), 0);
  const pid_t kind = fork();
  if (kind == 0) {
    // The main program's own single-instance check, in a process of its own.
    close(bereit[0]);
    close(ende[1]);
    wxSingleInstanceChecker pruefer;
    const char ok = pruefer.Create(wxString::FromUTF8(name), wxString::FromUTF8(ordner)) ? '1' : '0';
    (void)write(bereit[1], &ok, 1);
    char c;
    (void)read(ende[0], &c, 1);
    _exit(0);
  }
  close(bereit[1]);
  close(ende[0]);
  char ok = 0;
  ASSERT_EQ(read(bereit[0], &ok, 1), 1);
  EXPECT_EQ(ok, '1');
  EXPECT_TRUE(MutexVorhanden(name));
  close(ende[1]);
  int status = 0;
  waitpid(kind, &status, 0);
  EXPECT_FALSE(MutexVorhanden(name));
  close(bereit[0]);
  unsetenv("XDG_RUNTIME_DIR");
}
