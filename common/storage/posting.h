#pragma once
// Posting a game (or an import) into a season so that a crash or a second run
// neither loses nor doubles it. The caller computes the whole change first;
// then:
//   1. each new file is written into the staging folder beside the one it
//      replaces, over the version an earlier posting of it replaced (kept
//      there for this: its blocks are used again instead of new ones being
//      taken and the old ones freed);
//   2. one transaction inserts the rows, the posted mark of the game, the
//      list of files to put in place and, where the machine's boot id can be
//      read, each new file's contents (packed, in UnflushedFiles, under the
//      boot id), and commits: the posting's one flush (the database keeps a
//      write-ahead log);
//   3. each file is renamed into place, without a flush; the version it
//      replaces stays in the staging folder;
//   4. the list is cleared, in a commit nobody waits on.
// Within one boot every program sees what the others wrote, flushed or not:
// a crash before the commit leaves the season as it was, and one after it is
// finished by FinishPendingPostings, which every program that posts runs at
// start-up before anything else. It puts in place each listed file whose
// staged copy is still there, and only those: a copy gone was put in place,
// and the file is left as it stands (another writer may have changed it
// since), so that a list is never put over newer files. The first start
// after the machine restarted reads back each file kept from the earlier
// boot (what it reads then comes from the disk), writes again and flushes
// those the disk lost, and only then drops their contents. Where the boot id
// cannot be read, each staged file and its folder are flushed before the
// commit instead, and the folders of the files before the list is cleared.
// A game already marked is refused.
//
// The root may come from someone else, so nothing of it is trusted: every
// folder is opened from the root (the database's folder) down without
// following a link (root_folders.h); a staged file found there that is not a
// plain file of one name is made anew, never written through; a staging
// folder that is not a real folder of the root's own file system is left
// alone and the files are staged beside their targets; and each entry of the
// list must name a staged copy of its target inside the root, or it is
// refused by its row with nothing of it moved.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/storage/database.h"

namespace tvr {

// A game is posted once per league-season code and game number.
struct PostedMark {
  int16_t LeagueSeasonCode = 0;
  int32_t GameNumber = 0;
  std::string PostedBy;  // the program, for the user: "DERIZOZ"
};

// A whole new record file and the place it goes.
struct ReplacedFile {
  std::filesystem::path Target;
  std::string Bytes;
};

// One row to insert: table and column names are the program's own, the
// values are bound.
struct RowToInsert {
  std::string Table;
  std::vector<std::pair<std::string, DbValue>> Values;
};

// Inserts one row with its values bound; the `first` columns go before the
// row's own.
void InsertRow(Database& db, const RowToInsert& row, const std::vector<std::pair<std::string, DbValue>>& first = {});

// Stores an archived box score: the BoxScore row, then each child row, in
// the order given, under the new row's own key (l_boxscoreid: the row just
// inserted on this connection, never another writer's). Returns the key.
// Run it inside the posting's transaction, so that a game and its lines are
// stored together or not at all.
int64_t StoreBoxScoreRows(Database& db, const RowToInsert& game,
                          std::initializer_list<const std::vector<RowToInsert>*> lines);

struct PostingPlan {
  // Nothing when the change is not a game (clearing a game's lines): then no
  // mark is checked or written.
  std::optional<PostedMark> Mark;
  std::vector<ReplacedFile> Files;
  std::vector<RowToInsert> Rows;
  // A league-season whose files made from the posted ones (the clubs' ranks,
  // the leaders, the export) are owed once this posting is stored: the note
  // is stored with it, and cleared by whoever has made them (ClearOwedRefresh),
  // so that a program stopped in between leaves them to be made again.
  std::optional<int16_t> RefreshOwed;
};

// The boundaries between the steps. `index` counts the files of the step.
enum class PostingStep {
  FileStaged,  // one more new file written beside its target
  Committed,   // rows, mark and list are in the database
  FileMoved,   // one more file renamed into place
  Done,        // every file in place and the list cleared
};
// Called after each step; it may throw to stop the posting there (tests use
// that to play a crash). Production passes none.
using PostingStepHook = std::function<void(PostingStep step, size_t index)>;

enum class PostingResult { Posted, AlreadyPosted };

// The folder beside a posting's files, in the folder that holds them, where
// their new versions are written before they are renamed into place and
// where the versions they replaced are kept, to be written over by the next
// posting of the same files. It holds nothing of the season's own. Where it
// cannot be made, or what stands in its place is not a real folder of the
// root, the files are staged beside their targets instead.
inline constexpr std::string_view kPostingStagingFolder = ".posting";

// The file a new record is written to before it is renamed into place: one
// of two names (slot 0 or 1), the one the list left in the database does
// not use.
std::filesystem::path StagedFileName(const std::filesystem::path& target, int slot = 0);

// The start of the machine this program runs in (the kernel's boot id), or
// nothing where it cannot be told. Files a posting writes are kept in the
// database under it until a later start has read them back from the disk.
const std::string& ThisBoot();

// Runs `change` with the database's commits not flushed: for notes that
// only spare work until the machine restarts and are made again after a
// restart that lost them (the files a refresh owes, and the note that they
// are made). A later flushed commit takes them to the disk with its own. No
// checkpoint runs meanwhile: an unflushed one could let the log be used
// again before the database held its pages.
void WithoutFlush(Database& db, const std::function<void()>& change);

// The log the database gathers before any commit copies its pages into it.
// Each program reads a page the log holds with a read call of its own, and
// one the database holds through its mapping, so a short log is read faster
// and a long one copied less often (each copy takes two flushes): the
// export's update of its database copy starts the log over once it holds a
// megabyte (kLogBytesBeforeRestart), and this is only the bound.
inline constexpr int kLogBytesBeforeCopy = 4 << 20;

// Has the connection copy its log into the database once the log holds
// kLogBytesBeforeCopy (in its own page size).
void CopyLogWhenFull(Database& db);

// True when the mark's game has been posted.
bool IsGamePosted(Database& db, int16_t leagueSeasonCode, int32_t gameNumber);
// Who posted it ("DERIZOZ"), or nothing.
std::optional<std::string> PostedByOf(Database& db, int16_t leagueSeasonCode, int32_t gameNumber);

// "Game 12 of this season has already been posted (by DERIZOZ); it is not
// posted again."
std::string AlreadyPostedMessage(int32_t gameNumber, const std::string& postedBy);

// Carries out the plan as described above. A game already marked gives
// AlreadyPosted and changes nothing. A failure before the commit (a file or
// row that cannot be written, a full disk, a file outside the root, or one a
// rename cannot replace: a link, a folder, a mount point) throws with nothing
// changed and the staged files removed; a failure after it throws too, and
// the list left behind is finished by FinishPendingPostings. An earlier list
// (of a posting stopped before its files were all in place) is finished
// first. One holding entries that are refused (see FinishPendingPostings) is
// dropped and the posting throws, naming them, with nothing of it done:
// posted again, it goes through.
PostingResult CommitPosting(Database& db, const PostingPlan& plan, const PostingStepHook& hook = {});

// Further statements of the change, run inside the transaction after the
// plan's rows (an import replacing a season's rows). They throw a
// DataFileError or an SQLite exception to undo the whole change.
using PostingStatements = std::function<void(Database& db)>;
// CommitPosting with `statements` in its transaction.
PostingResult CommitPostingWith(Database& db, const PostingPlan& plan, const PostingStatements& statements,
                                const PostingStepHook& hook = {});

// Writes again each file kept from before the machine last restarted that
// the disk lost (see above), then puts in place every file a committed
// posting left staged and not yet moved (a staged copy is written again from
// the contents kept for it, unless it holds them; moved from a staged file of
// its own, its folder is flushed) and clears the list. Returns the number of
// files it wrote or moved. Safe to run any number of times; a missing
// database file has nothing to finish. An entry that names a file outside the root or
// through a link, is no staged copy of its target, whose staged file is not
// a plain file of one name, or whose move cannot be done (another file
// system) is refused: nothing of it is moved, the sound entries are finished,
// the whole list is dropped (so that nothing is stuck on it) and a
// DataFileError naming the database and each refused row is thrown.
size_t FinishPendingPostings(Database& db, const PostingStepHook& hook = {});

// True when a committed posting's files are not all in place yet (a
// program stopped, or a rename failed, after its commit): the next
// FinishPendingPostings puts them there. Asking makes nothing.
bool HasPendingPostings(Database& db);

// The league-seasons whose made files a stored posting still owes, or that
// were noted made before the machine last restarted (they were written
// without a flush), in code order. Asking makes nothing.
std::vector<int16_t> OwedRefreshes(Database& db);
bool IsRefreshOwed(Database& db, int16_t leagueSeasonCode);
// The made files of the league-season are up to date again: noted under this
// boot, in a commit nobody waits on.
void ClearOwedRefresh(Database& db, int16_t leagueSeasonCode);
// Whether the league-season's made files were last made whole under this
// start of the machine (the first making after a restart reads every file
// it keeps): what each program wrote since is in the page cache they all
// share, so a made file may be known unchanged by its time of change.
bool RefreshMadeThisBoot(Database& db, int16_t leagueSeasonCode);

// Makes the posting tables (the marks and the list) when they are missing.
void EnsurePostingTables(Database& db);
// The names of the posting tables, which the suite makes besides its schema.
std::vector<std::string_view> PostingTableNames();

}  // namespace tvr
