/*
 * Checks that unpacking yields the text only when the gzip data is complete, its checksum agrees
 * and the result fits the caller's limit.
 */
#include "engine/net/gunzip.h"

#include <gmock/gmock.h>

#include "tools/stand_in/stand_in.h"

namespace {

TEST(Gunzip, UnpacksUpToTheCapAndNotAByteMore) {
  const std::string text(100'000, 'a');
  EXPECT_EQ(Gunzip(Gzip(text), text.size()), text);
  EXPECT_EQ(Gunzip(Gzip(text), text.size() - 1), std::nullopt);
  EXPECT_EQ(Gunzip(Gzip("one ") + Gzip("two"), 7), "one two");
}

TEST(Gunzip, RefusesWhatIsNotWholeGzip) {
  const std::string packed = Gzip("some text");
  for (size_t length = 0; length < packed.size(); ++length)
    EXPECT_FALSE(Gunzip(packed.substr(0, length), 100)) << length;
  std::string wrongChecksum = packed;
  // Gzip ends with a four-byte CRC and a four-byte length, so size - 5 is the CRC's last byte.
  wrongChecksum[packed.size() - 5] ^= 1;
  EXPECT_FALSE(Gunzip(wrongChecksum, 100));
  EXPECT_FALSE(Gunzip("some text", 100));
}

}  // namespace
