#pragma once
// Fixed-width binary records: little-endian 16- and 32-bit integers, 32-bit
// floats and blank-padded 8-bit texts, read and written field by field at
// their offsets. Random-access record files hold records of one length,
// numbered from 1.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tvr {

class RecordBytes {
 public:
  explicit RecordBytes(size_t length);
  RecordBytes(std::string_view bytes);

  size_t Length() const { return bytes_.size(); }
  const std::string& Bytes() const { return bytes_; }

  // The numbers are read and written in line: a game decodes and encodes
  // thousands of them.
  int16_t I16(size_t offset) const { return Get<int16_t>(offset); }
  int32_t I32(size_t offset) const { return Get<int32_t>(offset); }
  float F32(size_t offset) const { return Get<float>(offset); }
  // The field as stored, trailing blanks included.
  std::string Text(size_t offset, size_t width) const;

  void SetI16(size_t offset, int16_t value) { Put(offset, value); }
  void SetI32(size_t offset, int32_t value) { Put(offset, value); }
  void SetF32(size_t offset, float value) { Put(offset, value); }
  // Pads with blanks or cuts to the width.
  void SetText(size_t offset, size_t width, std::string_view value);

 private:
  void Check(size_t offset, size_t width) const {
    if (offset + width > bytes_.size()) OutsideRecord(offset, width);
  }
  [[noreturn]] void OutsideRecord(size_t offset, size_t width) const;
  template <typename T>
  T Get(size_t offset) const {
    Check(offset, sizeof(T));
    T v;
    std::memcpy(&v, bytes_.data() + offset, sizeof(T));
    return v;
  }
  template <typename T>
  void Put(size_t offset, T value) {
    Check(offset, sizeof(T));
    std::memcpy(bytes_.data() + offset, &value, sizeof(T));
  }
  std::string bytes_;
};

// Record files. A file whose size is not a whole number of records is
// damaged and reported by name; a record past the end is never read.
namespace record_file {

// Number of whole records in the file; DataFileError when it is missing or
// its size is not a multiple of `recordLength`.
size_t RecordCount(const std::filesystem::path& file, size_t recordLength);

// Reads record `number` (from 1).
RecordBytes Read(const std::filesystem::path& file, size_t recordLength, size_t number);

// Reads every record of the file.
std::vector<RecordBytes> ReadAll(const std::filesystem::path& file, size_t recordLength);

// Writes record `number` in place. With `create` the file may be new or
// shorter (the gap is filled with zero bytes); without it a missing file or
// a record past the end is a DataFileError.
void Write(const std::filesystem::path& file, const RecordBytes& record, size_t number, bool create = false);

// Replaces the whole file with these records (temporary file and rename).
void WriteAll(const std::filesystem::path& file, const std::vector<RecordBytes>& records);

}  // namespace record_file
}  // namespace tvr
