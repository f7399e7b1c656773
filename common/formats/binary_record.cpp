/*
 * Encodes the fields of fixed-width records and reads and writes files made of such records. While
 * a file unit is active, the functions for single records and counts work on the unit's bytes;
 * otherwise they open the file themselves and refuse what is not a regular file. Sizes and record
 * numbers are checked before a record's bytes are taken, and record n starts at byte (n - 1) *
 * length.
 */
#include "common/formats/binary_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/storage/root_folders.h"

namespace tvr {

// The numbers are copied with memcpy in the host's own byte order, so on a big-endian host the
// files would come out reversed.
static_assert(std::endian::native == std::endian::little, "record codec assumes a little-endian host");

RecordBytes::RecordBytes(size_t length) : bytes_(length, '\0') {}
RecordBytes::RecordBytes(std::string_view bytes) : bytes_(bytes) {}

void RecordBytes::OutsideRecord(size_t offset, size_t width) const {
  throw std::out_of_range("record field at " + std::to_string(offset) + " width " + std::to_string(width) +
                          " lies outside a record of " + std::to_string(bytes_.size()) + " bytes");
}

std::string RecordBytes::Text(size_t offset, size_t width) const {
  Check(offset, width);
  return bytes_.substr(offset, width);
}

void RecordBytes::SetText(size_t offset, size_t width, std::string_view value) {
  Check(offset, width);
  // Each byte of the field is set, so nothing of a longer earlier value stays behind.
  for (size_t i = 0; i < width; ++i) bytes_[offset + i] = i < value.size() ? value[i] : ' ';
}

namespace record_file {

namespace {

// With 10-byte records a file of 23 bytes is refused, as 3 are left over. An empty file passes and
// holds no records. `recordLength` must not be zero.
void CheckWhole(const std::filesystem::path& file, uintmax_t size, size_t recordLength) {
  if (size % recordLength != 0)
    throw DataFileError(file, "the file is damaged: its size " + std::to_string(size) + " is not a whole number of " +
                                  std::to_string(recordLength) + "-byte records");
}

// Refusing 0 also keeps the unsigned `number - 1` of the callers from wrapping round.
void CheckNumber(const std::filesystem::path& file, size_t number, size_t count) {
  if (number < 1 || number > count)
    throw DataFileError(
        file, "record " + std::to_string(number) + " is missing (the file holds " + std::to_string(count) + ")");
}

// A record file opened for reading without waiting, so that a named pipe put
// in its place cannot hold the program up, and refused unless it is a
// regular file.
class OpenRecordFile {
 public:
  explicit OpenRecordFile(const std::filesystem::path& file) {
    fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw DataFileError(file, "the file is missing or cannot be read");
    struct stat st {};
    // The type is asked of the open descriptor, so it holds for the very file that will be read,
    // even if the name is given to another one meanwhile. The destructor does not run when a
    // constructor throws, hence the close by hand.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd_);
      throw DataFileError(file, "this is not a regular file (a folder, pipe or device) and is not read");
    }
    size_ = static_cast<size_t>(st.st_size);
  }
  ~OpenRecordFile() { ::close(fd_); }
  // A copy would close the same descriptor twice.
  OpenRecordFile(const OpenRecordFile&) = delete;
  OpenRecordFile& operator=(const OpenRecordFile&) = delete;

  int Fd() const { return fd_; }
  size_t Size() const { return size_; }

 private:
  int fd_ = -1;
  size_t size_ = 0;
};

}  // namespace

size_t RecordCount(const std::filesystem::path& file, size_t recordLength) {
  if (FileUnit* unit = FileUnit::Active()) {
    // The size is that of the unit's bytes, so records written in the unit but not yet committed
    // are counted.
    const std::string& bytes = unit->Read(file);
    CheckWhole(file, bytes.size(), recordLength);
    return bytes.size() / recordLength;
  }
  const OpenRecordFile open(file);
  CheckWhole(file, open.Size(), recordLength);
  return open.Size() / recordLength;
}

RecordBytes Read(const std::filesystem::path& file, size_t recordLength, size_t number) {
  if (FileUnit::Active() != nullptr) {
    const size_t count = RecordCount(file, recordLength);
    CheckNumber(file, number, count);
    return RecordBytes(
        std::string_view(FileUnit::Active()->Read(file)).substr((number - 1) * recordLength, recordLength));
  }
  const OpenRecordFile open(file);
  CheckWhole(file, open.Size(), recordLength);
  CheckNumber(file, number, open.Size() / recordLength);
  std::string buf(recordLength, '\0');
  size_t got = 0;
  // A read may return only part of the record. Zero bytes means that the file has shrunk since its
  // size was taken, and is an error like any other.
  while (got < recordLength) {
    const ssize_t n =
        ::pread(open.Fd(), buf.data() + got, recordLength - got, static_cast<off_t>((number - 1) * recordLength + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw DataFileError(file, "the file cannot be read");
    got += static_cast<size_t>(n);
  }
  return RecordBytes(buf);
}

std::vector<RecordBytes> ReadAll(const std::filesystem::path& file, size_t recordLength) {
  // The count comes first because it refuses a pipe or a device before ReadWholeFile would open
  // it. As the file may be looked at twice, the sizes are then compared.
  size_t count = RecordCount(file, recordLength);
  std::string all = ReadWholeFile(file);
  if (all.size() != count * recordLength) throw DataFileError(file, "the file changed while it was read");
  std::vector<RecordBytes> out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) out.emplace_back(std::string_view(all).substr(i * recordLength, recordLength));
  return out;
}

void Write(const std::filesystem::path& file, const RecordBytes& record, size_t number, bool create) {
  if (number < 1) throw DataFileError(file, "record numbers start at 1");
  // The record itself gives the record length that the file is measured by.
  const size_t len = record.Length();
  if (!create) {
    size_t count = RecordCount(file, len);
    if (number > count)
      throw DataFileError(
          file, "record " + std::to_string(number) + " is missing (the file holds " + std::to_string(count) + ")");
  } else if (FileExists(file)) {
    RecordCount(file, len);  // refuses a damaged file before writing into it
  }
  if (FileUnit* unit = FileUnit::Active()) {
    const std::string* old = unit->Find(file);
    // The unit takes files whole, so its bytes are copied, changed and handed back. Writing record
    // 4 of 10 bytes into a 20-byte file grows it to 40: bytes 20 to 29 become zero and 30 to 39
    // take the record.
    std::string bytes = old != nullptr ? *old : std::string();
    const size_t end = number * len;
    if (bytes.size() < end) bytes.resize(end, '\0');
    bytes.replace((number - 1) * len, len, record.Bytes());
    unit->Write(file, std::move(bytes));
    return;
  }
  // Written in place in its folder as a root's own (root_folders.h): a link
  // standing for the file or for a folder on its way is not written through.
  // A file that has another name too (a hard link) is replaced whole
  // instead, so that the other name keeps what it held.
  RootFolders folders(GuardedRootOf(file));
  const auto [folder, name] = folders.FolderOf(file);
  // Opened for reading too, because a file with several names is read back below. O_NOFOLLOW makes
  // a link in the last place fail to open.
  const int fd =
      ::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0), 0644);
  if (fd < 0) {
    // Kept before fstatat, which may change errno; that call serves only to pick the message for a
    // link.
    const int err = errno;
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
      throw DataFileError(file, std::string(kLinkForAFile));
    throw DataFileError(file, std::string("cannot be written: ") + std::strerror(err));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw DataFileError(file, "this is not a regular file (a folder, pipe or device) and is not written");
  }
  const off_t at = static_cast<off_t>((number - 1) * len);
  if (st.st_nlink > 1) {
    std::string all(static_cast<size_t>(st.st_size), '\0');
    const ssize_t got = ::pread(fd, all.data(), all.size(), 0);
    ::close(fd);
    // A short read is refused, as the replaced file would otherwise hold zero bytes where its old
    // records were.
    if (got != static_cast<ssize_t>(all.size())) throw DataFileError(file, "the file cannot be read");
    if (all.size() < number * len) all.resize(number * len, '\0');
    all.replace(static_cast<size_t>(at), len, record.Bytes());
    ReplaceFileIn(folder, name, all, true, file);
    return;
  }
  // When the record lies past the end, the system fills the gap with zero bytes, as the resize
  // does in the unit. A partly written record counts as a failure.
  const ssize_t put = ::pwrite(fd, record.Bytes().data(), len, at);
  if (::close(fd) != 0 || put != static_cast<ssize_t>(len)) throw DataFileError(file, "cannot be written");
}

// The records must share one length, since their order and length alone tell where each lies. An
// empty list leaves an empty file.
void WriteAll(const std::filesystem::path& file, const std::vector<RecordBytes>& records) {
  std::string all;
  for (const auto& r : records) all += r.Bytes();
  WriteFileAtomically(file, all);
}

}  // namespace record_file
}  // namespace tvr
