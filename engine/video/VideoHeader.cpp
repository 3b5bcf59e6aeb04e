/*
 * Reads a clip's size, codec, frame rate, length and whether it has sound straight from the file's
 * header, without libav, into the VideoInfo that VideoDecoder also fills. ReadVideoHeader tries
 * ReadWebm and then ReadMp4, each with a new Reader at the start of the file. Both walk nested
 * elements the same way: read an id and a size, look inside the known ones, and seek to the end of
 * each before the next. A layout they do not handle, or a value they need and do not find, makes
 * them return false.
 */
#include "engine/video/VideoHeader.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numeric>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Frame rates as the decoder reports them: the stored frame duration turned into the simplest
// fraction whose terms stay within `limit` (1000000000/16666667 ns is 60/1, not 59.9999988).
double SimpleRate(int64_t num, int64_t den, int64_t limit) {
  if (num <= 0 || den <= 0) return 0;
  int64_t g = std::gcd(num, den);
  num /= g;
  den /= g;
  if (num <= limit && den <= limit) return double(num) / double(den);
  // Continued-fraction convergents p/q; the last one inside the limit.
  int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
  int64_t a = num, b = den;
  while (b != 0) {
    int64_t x = a / b;
    int64_t p2 = x * p1 + p0, q2 = x * q1 + q0;
    // Stops before the first convergent over the limit. For 1000000000/16666667 the convergents
    // are 59/1 and 60/1, and the next has a numerator near 50 million, so 60/1 stays.
    if (p2 > limit || q2 > limit) break;
    p0 = p1;
    q0 = q1;
    p1 = p2;
    q1 = q2;
    int64_t r = a - x * b;
    a = b;
    b = r;
  }
  // q1 is still 0 when the whole part alone exceeds the limit; the rate is then given as 0.
  return q1 > 0 ? double(p1) / double(q1) : 0;
}

// ---- WebM / Matroska (EBML) ----

class Reader {
 public:
  explicit Reader(const std::filesystem::path& file) : in_(file, std::ios::binary) {
    in_.seekg(0, std::ios::end);
    // Stays 0 when the file could not be opened.
    size_ = in_ ? int64_t(in_.tellg()) : 0;
    in_.seekg(0);
  }
  bool Ok() const { return bool(in_); }
  int64_t Size() const { return size_; }
  int64_t Pos() { return int64_t(in_.tellg()); }
  bool Seek(int64_t at) {
    // The size itself is a valid target: it is where the last element of a file ends.
    if (at < 0 || at > size_) return false;
    // A read that ran into the end leaves the fail bit set, and seekg does nothing until it is
    // cleared.
    in_.clear();
    in_.seekg(at);
    return bool(in_);
  }
  bool Bytes(void* out, size_t n) {
    in_.read(static_cast<char*>(out), std::streamsize(n));
    return size_t(in_.gcount()) == n;
  }
  bool Byte(uint8_t& b) { return Bytes(&b, 1); }
  // Big-endian unsigned of n bytes (n <= 8).
  bool Uint(size_t n, uint64_t& v) {
    uint8_t buf[8];
    if (n > 8 || !Bytes(buf, n)) return false;
    v = 0;
    // The bytes 01 00 give 256.
    for (size_t i = 0; i < n; ++i) v = v << 8 | buf[i];
    return true;
  }

 private:
  std::ifstream in_;
  int64_t size_ = 0;
};

// Cannot clash with a real size: eight bytes of seven usable bits each hold at most 56 bits.
constexpr uint64_t kUnknownSize = ~uint64_t(0);

// An EBML variable-length number: `keepMarker` for element ids, stripped for sizes (an all-ones
// size is "unknown", which live-written segments and clusters use).
bool Vint(Reader& r, bool keepMarker, uint64_t& v) {
  uint8_t first;
  // The count of leading zero bits gives the length, so a zero byte would mean more than eight
  // bytes. Refusing it also guarantees that the loop below finds a set bit.
  if (!r.Byte(first) || first == 0) return false;
  int len = 1;
  while (!(first & (0x80 >> (len - 1)))) ++len;
  // For a size of 40 02 the length is 2, the mask 0x3F strips the marker and the value is 2. A
  // lone FF leaves 0x7F, all ones, and is the unknown size.
  uint64_t value = keepMarker ? first : (first & (0xFF >> len));
  bool allOnes = value == uint64_t(0xFF >> len);
  for (int i = 1; i < len; ++i) {
    uint8_t b;
    if (!r.Byte(b)) return false;
    value = value << 8 | b;
    allOnes = allOnes && b == 0xFF;
  }
  v = (!keepMarker && allOnes) ? kUnknownSize : value;
  return true;
}

struct Element {
  uint64_t id = 0;
  uint64_t size = 0;
  int64_t data = 0;  // where its payload starts
  int64_t End(int64_t parentEnd) const {
    // Cut to the parent's end, so a child with too large a size cannot lead the walk out of its
    // parent.
    return size == kUnknownSize ? parentEnd : std::min<int64_t>(parentEnd, data + int64_t(size));
  }
};

bool Next(Reader& r, int64_t end, Element& e) {
  // Reads at the current position, so the caller has to seek to the end of one element before
  // asking for the next. False means the end of the parent or a header that cannot be used.
  if (r.Pos() >= end) return false;
  if (!Vint(r, true, e.id) || !Vint(r, false, e.size)) return false;
  e.data = r.Pos();
  // Checked against the file, not the parent; End does the cutting to the parent.
  return e.size == kUnknownSize || e.data + int64_t(e.size) <= r.Size();
}

bool ReadUint(Reader& r, const Element& e, uint64_t& v) {
  return e.size >= 1 && e.size <= 8 && r.Uint(size_t(e.size), v);
}

bool ReadFloat(Reader& r, const Element& e, double& v) {
  uint64_t bits;
  if ((e.size != 4 && e.size != 8) || !r.Uint(size_t(e.size), bits)) return false;
  if (e.size == 4) {
    uint32_t b32 = uint32_t(bits);
    float f;
    // The bits were assembled as an integer in big-endian order; copying them reinterprets them as
    // IEEE without breaking aliasing rules.
    std::memcpy(&f, &b32, 4);
    v = f;
  } else {
    std::memcpy(&v, &bits, 8);
  }
  // Infinity and NaN are refused, so they cannot reach the length.
  return std::isfinite(v);
}

bool ReadString(Reader& r, const Element& e, std::string& s) {
  if (e.size > 64) return false;
  s.assign(size_t(e.size), '\0');
  if (!r.Bytes(s.data(), s.size())) return false;
  // EBML strings may be padded with zero bytes; the text ends at the first one.
  s.resize(std::strlen(s.c_str()));
  return true;
}

std::string WebmCodec(std::string_view id) {
  if (id == "V_VP8") return "vp8";
  if (id == "V_VP9") return "vp9";
  if (id == "V_AV1") return "av1";
  if (id == "V_MPEG4/ISO/AVC") return "h264";
  return {};
}

bool ReadWebm(Reader& r, VideoInfo& out) {
  Element e;
  if (!Next(r, r.Size(), e) || e.id != 0x1A45DFA3) return false;
  {
    // The EBML header: a WebM or Matroska document.
    std::string docType;
    int64_t end = e.End(r.Size());
    Element c;
    while (Next(r, end, c)) {
      if (c.id == 0x4282 && !ReadString(r, c, docType)) return false;
      // Done for read and skipped children alike, so the walk does not depend on how much of a
      // payload was consumed.
      if (!r.Seek(c.End(end))) return false;
    }
    if (docType != "webm" && docType != "matroska") return false;
    if (!r.Seek(end)) return false;
  }
  if (!Next(r, r.Size(), e) || e.id != 0x18538067) return false;
  // A segment of unknown size runs to the end of the file.
  const int64_t segmentEnd = e.End(r.Size());
  // Nanoseconds per tick, used when the file does not give the value: one tick is a millisecond.
  uint64_t timestampScale = 1000000;
  double duration = -1;
  bool haveInfo = false, haveTracks = false, video = false;
  uint64_t frameNs = 0;
  Element c;
  // Ends as soon as both parts are found, so the frame data after them is not walked.
  while (!(haveInfo && haveTracks) && Next(r, segmentEnd, c)) {
    if (c.size == kUnknownSize) break;  // a cluster written live: the header is over
    const int64_t end = c.End(segmentEnd);
    if (c.id == 0x1549A966) {  // Info
      haveInfo = true;
      Element i;
      while (Next(r, end, i)) {
        if (i.id == 0x2AD7B1 && !ReadUint(r, i, timestampScale)) return false;
        if (i.id == 0x4489 && !ReadFloat(r, i, duration)) return false;
        if (!r.Seek(i.End(end))) return false;
      }
    } else if (c.id == 0x1654AE6B) {  // Tracks
      haveTracks = true;
      Element t;
      while (Next(r, end, t)) {
        if (t.id == 0xAE) {  // TrackEntry
          uint64_t type = 0, dd = 0, w = 0, h = 0;
          std::string codec;
          const int64_t tEnd = t.End(end);
          Element f;
          while (Next(r, tEnd, f)) {
            if (f.id == 0x83 && !ReadUint(r, f, type)) return false;
            if (f.id == 0x86 && !ReadString(r, f, codec)) return false;
            if (f.id == 0x23E383 && !ReadUint(r, f, dd)) return false;
            if (f.id == 0xE0) {  // Video
              const int64_t vEnd = f.End(tEnd);
              Element v;
              while (Next(r, vEnd, v)) {
                if (v.id == 0xB0 && !ReadUint(r, v, w)) return false;
                if (v.id == 0xBA && !ReadUint(r, v, h)) return false;
                if (!r.Seek(v.End(vEnd))) return false;
              }
            }
            if (!r.Seek(f.End(tEnd))) return false;
          }
          if (type == 2) out.hasSound = true;
          // The first video track counts; the walk still goes on, so sound tracks listed after it
          // are noticed.
          if (type == 1 && !video) {
            video = true;
            out.codec = WebmCodec(codec);
            // Clamped before the cast so that a huge value cannot wrap into a plausible int;
            // ReadVideoHeader then rejects it as too large.
            out.width = int(std::min<uint64_t>(w, 1u << 30));
            out.height = int(std::min<uint64_t>(h, 1u << 30));
            frameNs = dd;
          }
        }
        if (!r.Seek(t.End(end))) return false;
      }
    } else if (c.id == 0x1F43B675) {  // a cluster before the tracks: not a layout this reads
      break;
    }
    if (!r.Seek(end)) return false;
  }
  // Without a stored frame duration the rate could only be found by reading frames, so such a file
  // is refused, as is one without a duration.
  if (!video || out.codec.empty() || frameNs == 0 || duration < 0) return false;
  // The limit of 30000 leaves room for the NTSC rates: a frame of 33366667 ns becomes 30000/1001.
  out.frameRate = SimpleRate(1000000000, int64_t(frameNs), 30000);
  // The duration is in ticks: 12000 at the default scale is 12 seconds.
  out.length = duration * double(timestampScale) / 1e9;
  out.container = "matroska,webm";
  return true;
}

// ---- MP4 (ISO base media) ----

struct Box {
  // The offsets count from the start of the file: data follows the box header and end is one past
  // the last byte.
  uint32_t type = 0;
  int64_t data = 0;
  int64_t end = 0;
};

// constexpr so that the codes can serve as case labels. The casts to uint8_t keep a char above 127
// from spreading its sign into the higher bytes.
constexpr uint32_t Tag(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
         uint32_t(uint8_t(s[2])) << 8 | uint32_t(uint8_t(s[3]));
}

bool NextBox(Reader& r, int64_t at, int64_t parentEnd, Box& b) {
  if (at + 8 > parentEnd || !r.Seek(at)) return false;
  uint64_t size, type;
  if (!r.Uint(4, size) || !r.Uint(4, type)) return false;
  int64_t header = 8;
  // The stored size includes the header. A size of 1 means that a 64-bit size follows the type,
  // and 0 that the box runs to the end of its parent.
  if (size == 1) {
    if (!r.Uint(8, size)) return false;
    header = 16;
  } else if (size == 0) {
    size = uint64_t(parentEnd - at);
  }
  // A size smaller than its header would put the end before the payload, and a size of this kind
  // could keep the callers' loops from moving forward.
  if (size < uint64_t(header) || at + int64_t(size) > parentEnd) return false;
  b.type = uint32_t(type);
  b.data = at + header;
  b.end = at + int64_t(size);
  return true;
}

// The first child of type `type` inside [from, end).
bool FindBox(Reader& r, int64_t from, int64_t end, uint32_t type, Box& out) {
  Box b;
  // A malformed box ends the search just like the end of the parent.
  for (int64_t at = from; NextBox(r, at, end, b); at = b.end)
    if (b.type == type) {
      out = b;
      return r.Seek(b.data);
    }
  return false;
}

std::string Mp4Codec(uint32_t fourcc) {
  switch (fourcc) {
    case Tag("avc1"):
    case Tag("avc3"): return "h264";
    case Tag("hvc1"):
    case Tag("hev1"): return "hevc";
    case Tag("vp08"): return "vp8";
    case Tag("vp09"): return "vp9";
    case Tag("av01"): return "av1";
    default: return {};
  }
}

// mdhd or mvhd: timescale and duration after the version-dependent times.
bool TimescaleAndDuration(Reader& r, const Box& b, uint64_t& scale, uint64_t& duration) {
  uint64_t version;
  // One version byte and three bytes of flags come first, so the fields start at offset 4.
  if (!r.Seek(b.data) || !r.Uint(1, version) || !r.Seek(b.data + 4)) return false;
  uint64_t skip;
  // Version 1 stores the two times and the duration in 64 bits; the timescale has 32 bits in both
  // versions.
  if (version == 1)
    return r.Uint(8, skip) && r.Uint(8, skip) && r.Uint(4, scale) && r.Uint(8, duration);
  return r.Uint(4, skip) && r.Uint(4, skip) && r.Uint(4, scale) && r.Uint(4, duration);
}

bool ReadMp4(Reader& r, VideoInfo& out) {
  Box ftyp;
  if (!NextBox(r, 0, r.Size(), ftyp) || ftyp.type != Tag("ftyp")) return false;
  Box moov;
  // Boxes are skipped by their size, so a moov placed after the media data is found without
  // reading that data.
  if (!FindBox(r, ftyp.end, r.Size(), Tag("moov"), moov)) return false;
  bool video = false;
  Box trak;
  for (int64_t at = moov.data; NextBox(r, at, moov.end, trak); at = trak.end) {
    if (trak.type != Tag("trak")) continue;
    Box mdia, hdlr, mdhd, minf, stbl, stsd, stts;
    if (!FindBox(r, trak.data, trak.end, Tag("mdia"), mdia)) continue;
    if (!FindBox(r, mdia.data, mdia.end, Tag("hdlr"), hdlr)) continue;
    uint64_t handler;
    // The handler type follows four bytes of version and flags and four more that are not used
    // here.
    if (!r.Seek(hdlr.data + 8) || !r.Uint(4, handler)) return false;
    if (handler == Tag("soun")) out.hasSound = true;
    // Comes after the sound test so that tracks behind the first video track can still set
    // hasSound.
    if (handler != Tag("vide") || video) continue;
    uint64_t scale = 0, duration = 0;
    if (!FindBox(r, mdia.data, mdia.end, Tag("mdhd"), mdhd) ||
        !TimescaleAndDuration(r, mdhd, scale, duration) || scale == 0)
      return false;
    if (!FindBox(r, mdia.data, mdia.end, Tag("minf"), minf) ||
        !FindBox(r, minf.data, minf.end, Tag("stbl"), stbl) ||
        !FindBox(r, stbl.data, stbl.end, Tag("stsd"), stsd) ||
        !FindBox(r, stbl.data, stbl.end, Tag("stts"), stts))
      return false;
    // The first sample entry: its format and, as a visual entry, its coded size.
    Box entry;
    uint64_t w, h;
    // Eight bytes of version, flags and entry count precede the first entry, which has a box
    // header of its own. Width and height lie 24 bytes into its payload.
    if (!NextBox(r, stsd.data + 8, stsd.end, entry) || !r.Seek(entry.data + 24) ||
        !r.Uint(2, w) || !r.Uint(2, h))
      return false;
    // Frames and their total time from the sample durations.
    uint64_t entries, frames = 0, ticks = 0;
    // The cap bounds the loop for a damaged count.
    if (!r.Seek(stts.data + 4) || !r.Uint(4, entries) || entries > 1000000) return false;
    for (uint64_t i = 0; i < entries; ++i) {
      uint64_t count, delta;
      if (!r.Uint(4, count) || !r.Uint(4, delta)) return false;
      // Each entry is a run of frames of equal duration. One run of 300 frames of 512 ticks at a
      // timescale of 15360 gives 300 * 15360 / 153600, or 30 frames a second.
      frames += count;
      ticks += count * delta;
    }
    video = true;
    out.codec = Mp4Codec(entry.type);
    out.width = int(w);
    out.height = int(h);
    out.frameRate = frames > 0 && ticks > 0 ? SimpleRate(int64_t(frames * scale), int64_t(ticks),
                                                         int64_t(INT32_MAX))
                                            : 0;
    // All ones in the 32-bit field means an unknown duration. The length is then 0, which does not
    // make the file fail.
    out.length = duration > 0 && duration != 0xFFFFFFFFu ? double(duration) / double(scale) : 0;
  }
  if (!video || out.codec.empty() || out.frameRate <= 0) return false;
  // libavformat's name for its MP4 demuxer, so the field reads the same as when VideoDecoder fills
  // it.
  out.container = "mov,mp4,m4a,3gp,3g2,mj2";
  return true;
}

}  // namespace

bool ReadVideoHeader(const std::filesystem::path& file, VideoInfo& out) {
  for (auto* read : {&ReadWebm, &ReadMp4}) {
    Reader r(file);
    if (!r.Ok()) return false;
    // A new one for each attempt: what ReadWebm filled in before failing does not show up in the
    // MP4 result, and out is left alone unless one succeeds.
    VideoInfo info;
    // The same bounds as VideoDecoder::Open, from 1 to 8192 on each side.
    if (read(r, info) && info.width > 0 && info.height > 0 && info.width <= 8192 &&
        info.height <= 8192) {
      out = info;
      return true;
    }
  }
  return false;
}

}  // namespace engine
