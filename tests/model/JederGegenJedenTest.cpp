#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/JederGegenJedenC.h"

namespace {

std::vector<TJgjPaarung> P(std::initializer_list<std::pair<int, int>> l) {
  std::vector<TJgjPaarung> v;
  for (auto [a, b] : l) v.push_back({a, b});
  return v;
}

}  // namespace

TEST(JederGegenJeden, KleineFelderInFesterReihenfolge) {
  EXPECT_TRUE(JederGegenJedenBerechnen(0).Paarungen.empty());
  EXPECT_TRUE(JederGegenJedenBerechnen(1).Paarungen.empty());
  EXPECT_TRUE(JederGegenJedenPaarungen(-3).empty());

  const auto zwei = JederGegenJedenBerechnen(2);
  EXPECT_EQ(zwei.Paarungen, P({{1, 2}}));
  EXPECT_TRUE(zwei.PerfektS);

  // Three teams: nothing is moved, the limits accept the first attempt (spreads 1 and 1).
  const auto drei = JederGegenJedenBerechnen(3);
  EXPECT_EQ(drei.Paarungen, P({{1, 2}, {3, 1}, {2, 3}}));
  EXPECT_EQ(drei.Versuch, 0);
  EXPECT_FALSE(drei.PerfektS);
  EXPECT_EQ(drei.BesteSpreizungKlein, 1);
  EXPECT_EQ(drei.BesteSpreizungGross, 1);

  const auto vier = JederGegenJedenBerechnen(4);
  EXPECT_EQ(vier.Paarungen, P({{1, 2}, {3, 4}, {1, 4}, {2, 3}, {4, 2}, {3, 1}}));
  EXPECT_EQ(vier.Versuch, 0);
  EXPECT_FALSE(vier.PerfektS);
  EXPECT_EQ(vier.BesteSpreizungKlein, 1);
  EXPECT_EQ(vier.BesteSpreizungGross, 1);

  const auto fuenf = JederGegenJedenBerechnen(5);
  EXPECT_EQ(fuenf.Paarungen,
            P({{1, 2}, {3, 4}, {5, 1}, {2, 3}, {4, 5}, {3, 1}, {4, 2}, {5, 3}, {1, 4}, {2, 5}}));
  EXPECT_EQ(fuenf.Versuch, 0);
  EXPECT_FALSE(fuenf.PerfektS);

  // Six teams: perfect after the second pass of the first attempt.
  const auto sechs = JederGegenJedenBerechnen(6);
  EXPECT_EQ(sechs.Paarungen, P({{1, 2}, {3, 4}, {5, 6}, {1, 4}, {2, 5}, {3, 6}, {4, 2}, {5, 1}, {6, 2}, {3, 1},
                                {4, 5}, {1, 6}, {5, 3}, {6, 4}, {2, 3}}));
  EXPECT_TRUE(sechs.PerfektS);
  EXPECT_EQ(sechs.Versuch, 0);
  EXPECT_EQ(sechs.Durchgaenge, 2);
}

TEST(JederGegenJeden, AchtzehnMannschaftenImSechstenVersuch) {
  const auto e = JederGegenJedenBerechnen(18);
  EXPECT_EQ(e.Versuch, 5);  // window 15
  EXPECT_FALSE(e.PerfektS);
  EXPECT_EQ(e.BesteSpreizungKlein, 1);
  EXPECT_EQ(e.BesteSpreizungGross, 6);
  // The kept list is the one computed directly.
  EXPECT_EQ(JederGegenJedenPaarungen(18), e.Paarungen);
}

TEST(JederGegenJeden, JedesPaarGenauEinmalMitSeitenregel) {
  for (int n = 2; n <= 18; ++n) {
    const auto& p = JederGegenJedenPaarungen(n);
    ASSERT_EQ(static_cast<int>(p.size()), n * (n - 1) / 2) << n;
    std::set<std::pair<int, int>> paare;
    std::vector<int> spiele(n + 1, 0);
    for (const auto& q : p) {
      ASSERT_GE(q.M1, 1);
      ASSERT_LE(q.M1, n);
      ASSERT_GE(q.M2, 1);
      ASSERT_LE(q.M2, n);
      ASSERT_NE(q.M1, q.M2);
      const int a = std::min(q.M1, q.M2), b = std::max(q.M1, q.M2);
      EXPECT_TRUE(paare.insert({a, b}).second) << n;
      // The lower position is named first exactly when the distance is odd.
      EXPECT_EQ(q.M1 == a, (b - a) % 2 == 1) << n << ": " << q.M1 << "-" << q.M2;
      ++spiele[q.M1];
      ++spiele[q.M2];
    }
    for (int t = 1; t <= n; ++t) EXPECT_EQ(spiele[t], n - 1) << n;
    // From five teams on, no team plays two pairings in a row.
    if (n >= 5)
      for (size_t k = 1; k < p.size(); ++k) {
        const auto &x = p[k - 1], &y = p[k];
        EXPECT_FALSE(x.M1 == y.M1 || x.M1 == y.M2 || x.M2 == y.M1 || x.M2 == y.M2) << n << " at " << k;
      }
  }
}
