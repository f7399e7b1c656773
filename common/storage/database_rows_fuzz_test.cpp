// Values of a wrong kind or out of range in a database row, as every program
// reads its rows (cards, clubs, box scores): a text or a number is taken
// only when it is what was asked for, and anything else is refused naming
// the database, what was read and the column, in a short readable message.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <random>

#include "common/formats/damaged_file_test_support.h"
#include "common/storage/database.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::NamesFileReadably;

class DatabaseRowsFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tvr_db_rows_fuzz_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    db_ = std::make_unique<Database>(folder_ / "TVR.db", Database::OpenMode::CreateIfMissing);
  }
  void TearDown() override {
    db_.reset();
    fs::remove_all(folder_);
  }

  // The one row of `sql` read every way a reader reads a column; each read
  // either gives a fitting value or is refused readably by the database's
  // name with the row's context and the column.
  void ReadEveryWay(const std::string& sql, const std::vector<DbValue>& params, const std::string& what) {
    const std::vector<DbRow> rows = db_->Query(sql, params, "club 3 of Teams");
    ASSERT_EQ(rows.size(), 1u) << what;
    const DbRow& row = rows.front();
    const auto refusedReadably = [&](const DatabaseError& e) {
      const std::string message = e.what();
      ASSERT_EQ(e.File(), db_->File()) << what;
      ASSERT_TRUE(NamesFileReadably(message, db_->File())) << what;
      ASSERT_NE(message.find("club 3 of Teams"), std::string::npos) << what << ": " << message;
      ASSERT_NE(message.find("the column V "), std::string::npos) << what << ": " << message;
      ASSERT_LT(message.size(), db_->File().string().size() + 300) << what << ": " << message;
    };
    try {
      const std::optional<int64_t> n = row.OptionalInt("V");
      const DbValue& v = row.Value("V");
      if (const double* d = std::get_if<double>(&v)) {
        ASSERT_TRUE(n.has_value()) << what;
        ASSERT_TRUE(std::isfinite(*d)) << what;
        ASSERT_EQ(static_cast<double>(*n), std::nearbyint(*d)) << what;
      }
    } catch (const DatabaseError& e) {
      refusedReadably(e);
    }
    try {
      (void)row.Int("V");
    } catch (const DatabaseError& e) {
      refusedReadably(e);
    }
    try {
      (void)row.Text("V");
    } catch (const DatabaseError& e) {
      refusedReadably(e);
    }
    ASSERT_NO_THROW((void)row.OptionalText("V")) << what;
  }

  fs::path folder_;
  std::unique_ptr<Database> db_;
};

TEST_F(DatabaseRowsFuzz, ValuesOfAWrongKindOrOutOfRangeAreRefusedReadably) {
  const char* const literals[] = {
      "NULL",
      "0",
      "-1",
      "40000",
      "9223372036854775807",
      "-9223372036854775808",
      "2.5",
      "-2.5",
      "1e18",
      "9.3e18",
      "-9.3e18",
      "1e39",
      "-1e300",
      "1e308*10",
      "-1e308*10",
      "'7'",
      "' 12 '",
      "'12x'",
      "'x'",
      "''",
      "x'00ff10'",
      "zeroblob(3)",
      "char(27)||'[2J'",
      "printf('%.5000c','A')",
      "'1' || char(0)",
      "'９'",
      "'99999999999999999999'",
      "'-'",
  };
  for (const char* literal : literals) ReadEveryWay(std::string("SELECT ") + literal + " AS V", {}, literal);

  // Seeded values of every kind: whole numbers of any size, reals of any bit
  // pattern (infinities too), texts of any bytes and length.
  std::mt19937_64 rng(20261214);
  for (int i = 0; i < 3000; ++i) {
    DbValue value;
    switch (i % 4) {
      case 0:
        value = static_cast<int64_t>(rng());
        break;
      case 1: {
        const uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isnan(d)) d = (i % 8 == 1) ? INFINITY : -INFINITY;
        value = d;
        break;
      }
      case 2: {
        std::string text(rng() % 12, ' ');
        for (char& ch : text) ch = static_cast<char>("0123456789-+. eE\x1b\xff"[rng() % 18]);
        value = text;
        break;
      }
      default: {
        std::string text(rng() % 3 ? rng() % 40 : 1000 + rng() % 5000, ' ');
        for (char& ch : text) ch = static_cast<char>(rng() % 256);
        value = text;
      }
    }
    ReadEveryWay("SELECT ? AS V", {value}, "case " + std::to_string(i));
  }
}

}  // namespace
}  // namespace tvr
