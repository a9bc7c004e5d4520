// quadrillo-replay: replays one game case without a window, sound or waits.
// Reads the case as JSON on standard input and writes the result as JSON on
// standard output; an invalid case gets one line on standard error and status 2.
#include <QFile>
#include <QJsonDocument>
#include <cstdio>

#include "replay.h"

int main(int argc, char** /*argv*/) {
  if (argc > 1) {
    std::fputs("usage: quadrillo-replay < case.json > result.json\n", stderr);
    return 2;
  }
  QFile input;
  if (!input.open(stdin, QIODevice::ReadOnly)) {
    std::fputs("quadrillo-replay: cannot read standard input\n", stderr);
    return 2;
  }
  try {
    const QJsonObject result = qdro::replay::Run(input.readAll());
    const QByteArray text = QJsonDocument(result).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  } catch (const qdro::replay::TReplayError& e) {
    std::fprintf(stderr, "quadrillo-replay: %s\n", e.what());
    return 2;
  }
}
