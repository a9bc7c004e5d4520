// A plain random driver for the fuzz targets, for builds without libFuzzer:
// it mutates the seed inputs named on the command line and feeds every result
// to the target's LLVMFuzzerTestOneInput, under whatever sanitizers the build
// uses. When one of them stops the run, the input that did it is written to
// "<target>-finding.bin" in the current folder, to be replayed with --runs 0.
//
//   fuzz_<target> [--runs N] [--seed S] [--max-len BYTES] SEED_FILE_OR_FOLDER...
//
// --runs 0 runs each seed once and nothing else.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Each fuzz target defines this function; the driver calls it once per input and ignores what it
// returns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using TInput = std::vector<uint8_t>;

// Tokens that mean something to the readers, spliced in whole.
const char* const kTokens[] = {"-1",
                               "0",
                               "2147483647",
                               "-2147483648",
                               "4294967296",
                               "99999999999",
                               "1e309",
                               "-0",
                               ",",
                               ";",
                               "\n",
                               "\r\n",
                               "=",
                               "[",
                               "]",
                               "\"",
                               "\\",
                               "/",
                               "%",
                               "@Variant(",
                               "@ByteArray(",
                               "{",
                               "}",
                               ":",
                               "null",
                               "true",
                               "[V1]",
                               "common\\",
                               "highscore\\",
                               "MainForm=200,0,1,",
                               "\"game\":\"zeru\"",
                               "\"steps\":[",
                               "\"op\":\"click\"",
                               "\"x\":",
                               "\"setup\":{",
                               "\xc3\xa4",
                               "\xff\xfe",
                               "\0"};

// The input being fed right now, set before every call so that the death callback and the
// terminate handler save the one that stopped the run.
TInput finding;
// Built in main from the program's own file name, for example "fuzz_chm-finding.bin" for a binary
// named fuzz_chm.
std::string findingName;

// If the file cannot be opened for writing, nothing is saved and no message is printed.
void SaveFinding() {
  if (FILE* f = std::fopen(findingName.c_str(), "wb")) {
    std::fwrite(finding.data(), 1, finding.size(), f);
    std::fclose(f);
    std::fprintf(stderr, "fuzz: the input is in %s\n", findingName.c_str());
  }
}

// A folder adds the files directly inside it in name order, since the listing holds files only. An
// unreadable file ends the program with status 2, and an empty file becomes an empty seed.
void AddSeed(const QString& path, std::vector<TInput>& seeds) {
  if (QFileInfo(path).isDir()) {
    for (const QFileInfo& f : QDir(path).entryInfoList(QDir::Files, QDir::Name))
      AddSeed(f.filePath(), seeds);
    return;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "fuzz: cannot read %s\n", qPrintable(path));
    std::exit(2);
  }
  const QByteArray bytes = f.readAll();
  seeds.emplace_back(bytes.begin(), bytes.end());
}

// All choices come from one mt19937, so the same --seed and the same seed files give the same
// inputs in the same order.
class TMutator {
public:
  explicit TMutator(uint32_t seed) : rng_(seed) {}

  // Needs at least one seed, which main guarantees. It copies one seed at random, applies 1 to 6
  // random steps and only then cuts the result to maxLen.
  TInput Mutate(const std::vector<TInput>& seeds, size_t maxLen) {
    TInput in = seeds[Below(seeds.size())];
    const size_t steps = 1 + Below(6);
    for (size_t i = 0; i < steps; ++i) Step(in, seeds);
    if (in.size() > maxLen) in.resize(maxLen);
    return in;
  }

private:
  // Returns a uniform value in 0..n-1, or 0 for n == 0, so an empty input still yields a valid
  // index for insertion.
  size_t Below(size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_);
  }

  void Step(TInput& in, const std::vector<TInput>& seeds) {
    // Drawn from 0..size, inclusive of size, so an insertion may append at the end. Cutting to a
    // point equal to the size leaves the input whole.
    const size_t at = Below(in.size() + 1);
    switch (Below(8)) {
      case 0:  // flip a bit
        if (!in.empty()) in[Below(in.size())] ^= static_cast<uint8_t>(1u << Below(8));
        break;
      case 1:  // any byte
        if (!in.empty()) in[Below(in.size())] = static_cast<uint8_t>(Below(256));
        break;
      case 2:  // an ASCII digit or sign, where numbers are read
        in.insert(in.begin() + static_cast<std::ptrdiff_t>(at),
                  static_cast<uint8_t>("0123456789-+"[Below(12)]));
        break;
      case 3: {  // drop a run
        if (in.empty()) break;
        const size_t from = Below(in.size());
        // The run is 1 to 16 bytes and never passes the end. For example, with size 10 and from 7,
        // len falls in 1..3.
        const size_t len = 1 + Below(std::min<size_t>(in.size() - from, 16));
        in.erase(in.begin() + static_cast<std::ptrdiff_t>(from),
                 in.begin() + static_cast<std::ptrdiff_t>(from + len));
        break;
      }
      case 4: {  // repeat a run
        if (in.empty()) break;
        const size_t from = Below(in.size());
        const size_t len = 1 + Below(std::min<size_t>(in.size() - from, 32));
        const TInput run(in.begin() + static_cast<std::ptrdiff_t>(from),
                         in.begin() + static_cast<std::ptrdiff_t>(from + len));
        in.insert(in.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        break;
      }
      case 5: {  // a token
        const char* t = kTokens[Below(std::size(kTokens))];
        // The "\0" token has a strlen of 0; the max with 1 makes it insert its single zero byte.
        const size_t len = std::max<size_t>(std::strlen(t), 1);
        in.insert(in.begin() + static_cast<std::ptrdiff_t>(at), t, t + len);
        break;
      }
      case 6: {  // a piece of another seed
        const TInput& other = seeds[Below(seeds.size())];
        if (other.empty()) break;
        const size_t from = Below(other.size());
        // The piece runs from a random start to anywhere up to the other seed's end, so any length
        // from 1 to size - from can come out.
        const size_t len = 1 + Below(other.size() - from);
        in.insert(in.begin() + static_cast<std::ptrdiff_t>(at),
                  other.begin() + static_cast<std::ptrdiff_t>(from),
                  other.begin() + static_cast<std::ptrdiff_t>(from + len));
        break;
      }
      default:  // cut short
        in.resize(at);
        break;
    }
  }

  std::mt19937 rng_;
};

}  // namespace

// Options may stand anywhere among the seed paths. Any argument that is not one of the three flags
// followed by a value is read as a seed path.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  long runs = 10000;
  uint32_t seed = 1;
  size_t maxLen = 4096;
  std::vector<TInput> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::stol(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<uint32_t>(std::stoul(argv[++i]));
    } else if (arg == "--max-len" && i + 1 < argc) {
      maxLen = std::stoul(argv[++i]);
    } else {
      AddSeed(QString::fromLocal8Bit(argv[i]), seeds);
    }
  }
  // With no seed given, the only seed is an empty input, so every mutated input grows from nothing
  // through insertions.
  if (seeds.empty()) seeds.emplace_back();
  findingName =
      QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString() + "-finding.bin";
#if defined(__SANITIZE_ADDRESS__)
  // Under AddressSanitizer, a sanitizer report also saves the input before the process dies.
  __sanitizer_set_death_callback(&SaveFinding);
#endif
  // An exception that escapes the target, or a bad number given to a flag, ends up here. The
  // current input is saved first, then the process aborts.
  std::set_terminate([] {
    SaveFinding();
    std::abort();
  });

  // Each seed is run once unmutated before any mutation. With --runs 0 this loop is all that runs,
  // which is how a saved finding is replayed.
  for (const TInput& s : seeds) {
    finding = s;
    LLVMFuzzerTestOneInput(s.data(), s.size());
  }
  TMutator mutator(seed);
  const auto start = std::chrono::steady_clock::now();
  for (long n = 1; n <= runs; ++n) {
    finding = mutator.Mutate(seeds, maxLen);
    LLVMFuzzerTestOneInput(finding.data(), finding.size());
    // Progress is printed every 10000 inputs and after the last one; with --runs 0 nothing is
    // printed.
    if (n % 10000 == 0 || n == runs) {
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      std::printf("fuzz: %ld inputs in %.1f s, no finding\n", n, took.count());
      std::fflush(stdout);
    }
  }
  return 0;
}
