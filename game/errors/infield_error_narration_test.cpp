// The infielders' error description charts tell their rows with the error
// lines of the phrase library.

#include <gtest/gtest.h>

#include "game/announcer/narration_test_support.h"
#include "game/errors/infield_errors.h"

namespace tvr {
namespace {

using LineList = std::vector<std::string>;

class ErrorDescription : public testing_support::NarrationFixture {};

TEST_F(ErrorDescription, RowsByDieAndRunnerOnFirst) {
  struct Case {
    void (*describe)(Game&);
    int16_t fielder;
    int bases;
    int die;
    LineList lines;
  };
  // The METS in the field: BHARRELSON shows as ARRELSON, AWEIS as EIS,
  // DCLENDENON as LENDENON.
  const Case cases[] = {
      {DescribeShortstopError,
       6,
       1,
       5,
       {"ARRELSON MAKES A BAD TOSS TO SECOND", "IT PULLS EIS AWAY FROM THE BAG", "HE WAS TRYING FOR THE FORCE"}},
      {DescribeShortstopError,
       6,
       0,
       5,
       {"ARRELSON MAKES A BAD THROW TO FIRST", "IT BOUNCES TO LENDENON WHO CAN'T DIG IT OUT"}},
      {DescribeShortstopError, 6, 0, 0, {" IT GOES THROUGH ARRELSON'S LEGS!", "AND INTO SHORT LEFT CENTER"}},
      {DescribeFirstBaseError, 3, 1, 7, {"LENDENON MAKES A BAD THROW TO THE SHORTSTOP", "TRYING TO GET THE DP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.die);
    screen.log.clear();
    PutRunners(c.bases);
    told.state.RunnerOnFirst = game.state.RunnerOnFirst;
    told.state.RunnerNameFirst = game.state.RunnerNameFirst;
    told.state.BaseState = game.state.BaseState;
    told.state.FielderPosition[0] = c.fielder;
    dice.Push(c.die);
    c.describe(told);
    EXPECT_EQ(Lines(), c.lines);
  }
}

}  // namespace
}  // namespace tvr
