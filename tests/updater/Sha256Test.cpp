// The fingerprint of received files against the published test vectors of SHA-256, whole and in
// pieces of every size around the block boundary.
#include "updater/Sha256C.h"

#include <gtest/gtest.h>

TEST(Sha256, PublishedVectorsWholeAndInPieces) {
  const std::pair<std::string, const char*> vektoren[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [text, erwartet] : vektoren) {
    EXPECT_EQ(Sha256Text(Sha256(text)), erwartet) << text.size();
    for (const std::size_t stueck : {1u, 55u, 56u, 63u, 64u, 65u, 4096u}) {
      TSha256 sha;
      for (std::size_t i = 0; i < text.size(); i += stueck) sha.Hinzufuegen(std::string_view(text).substr(i, stueck));
      EXPECT_EQ(Sha256Text(sha.Ende()), erwartet) << text.size() << " in pieces of " << stueck;
    }
  }
  // The object starts afresh after each fingerprint.
  TSha256 sha;
  sha.Hinzufuegen("abc");
  sha.Ende();
  sha.Hinzufuegen("abc");
  EXPECT_EQ(Sha256Text(sha.Ende()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
