#include <gtest/gtest.h>

#include "games/example.h"
#include "support/fake_host.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

// A seeded deal on a settings file of the test's own; hand-built positions start from
// table::ClearTable and lay the cards a rule needs.
class ExampleTest : public ::testing::Test {
protected:
    ExampleTest() {
        host.nextDealSeed = 20261211;
        game = std::make_unique<ExampleGame>(ExampleLargeLayout(), host, settings.File());
        game->Create();
    }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<ExampleGame> game;
};

TEST_F(ExampleTest, TheDealLaysOutEveryCard) {
    EXPECT_EQ(table::CardsOnTable(*game), 52);
}

}  // namespace
