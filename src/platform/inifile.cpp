#include "platform/inifile.h"

#include <QStringDecoder>

namespace qdro {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int OctDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// A name in a section header or before "=": "\" separates, "%XX" and
// "%UXXXX" stand for one UTF-16 unit; a "%" that starts neither is itself.
QString UnescapeKey(QByteArrayView raw) {
  const QString s = QString::fromUtf8(raw);
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size();) {
    const QChar c = s.at(i);
    if (c == u'\\') {
      out += u'/';
      ++i;
      continue;
    }
    const bool wide = c == u'%' && i + 1 < s.size() && s.at(i + 1) == u'U';
    const qsizetype first = i + (wide ? 2 : 1);
    const qsizetype digits = wide ? 4 : 2;
    bool ok = false;
    if (c == u'%' && first + digits <= s.size()) {
      const ushort code = QStringView(s).sliced(first, digits).toUShort(&ok, 16);
      if (ok) {
        out += QChar(code);
        i = first + digits;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}

// The text after "=": blanks around it dropped unless quoted, backslash
// escapes as in C, and unquoted commas that split it into a list.
class TValueReader {
public:
  explicit TValueReader(QByteArrayView raw) : raw_(raw) {}

  // One item unless the text is a list.
  QStringList Read() {
    SkipBlanks();
    bool chop = true;
    while (chop && at_ < raw_.size()) {
      const char c = raw_[at_];
      if (c == '\\') {
        chop = Escape();
      } else if (c == '"') {
        ++at_;
        quoted_ = true;
        inQuotes_ = !inQuotes_;
        if (!inQuotes_) SkipBlanks();
      } else if (c == ',' && !inQuotes_) {
        EndItem();
        ++at_;
        SkipBlanks();
      } else {
        Plain();
      }
    }
    if (chop && !quoted_) ChopBlanks();
    items_.append(current_);
    return items_;
  }

private:
  void SkipBlanks() {
    while (at_ < raw_.size() && IsBlank(raw_[at_])) ++at_;
    keep_ = current_.size();
  }

  void ChopBlanks() {
    qsizetype n = current_.size();
    while (n > keep_ && (current_[n - 1] == u' ' || current_[n - 1] == u'\t')) --n;
    current_.truncate(n);
  }

  void EndItem() {
    if (!quoted_) ChopBlanks();
    items_.append(current_);
    current_.clear();
    quoted_ = false;
  }

  // A run up to the next character that means something; the decoder keeps
  // a character split by an escape, as QSettings' does.
  void Plain() {
    qsizetype end = at_ + 1;
    while (end < raw_.size() && raw_[end] != '\\' && raw_[end] != '"' && raw_[end] != ',') ++end;
    // Decoded in place: a long text is mostly short runs between escapes.
    const qsizetype size = current_.size();
    current_.resize(size + utf8_.requiredSpace(end - at_));
    const QChar* last = utf8_.appendToBuffer(current_.data() + size, raw_.sliced(at_, end - at_));
    current_.truncate(last - current_.constData());
    at_ = end;
  }

  // Returns false when the text ends inside the escape: then the blanks
  // before it stay.
  bool Escape() {
    if (++at_ >= raw_.size()) return false;
    const char c = raw_[at_++];
    static constexpr char kSimple[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                          {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                          {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& e : kSimple) {
      if (c == e[0]) {
        current_ += QLatin1Char(e[1]);
        keep_ = current_.size();
        return true;
      }
    }
    if (c == 'x') {
      if (at_ >= raw_.size()) return false;
      if (HexDigit(raw_[at_]) >= 0) return Number(HexDigit, 4);
    } else if (OctDigit(c) >= 0) {
      --at_;
      return Number(OctDigit, 3);
    }
    keep_ = current_.size();  // an unknown escape drops the character
    return true;
  }

  // Digits as long as they come, in 16 bits as QSettings keeps them.
  bool Number(int (*digit)(char), int bitsPerDigit) {
    char16_t value = 0;
    while (at_ < raw_.size() && digit(raw_[at_]) >= 0) {
      value = static_cast<char16_t>((value << bitsPerDigit) + digit(raw_[at_++]));
    }
    current_ += QChar(value);
    keep_ = current_.size();
    return at_ < raw_.size();
  }

  QByteArrayView raw_;
  qsizetype at_ = 0;
  QString current_;
  QStringList items_;
  qsizetype keep_ = 0;  // blanks before this stay: they were escaped or quoted
  bool inQuotes_ = false;
  bool quoted_ = false;
  QStringDecoder utf8_{QStringDecoder::Utf8};
};

// QSettings marks a text that holds a NUL, or starts with "@", so that it is
// not taken for another type.
QString StoredText(const QString& s) {
  if (s.startsWith(QLatin1String("@String(")) && s.endsWith(QLatin1Char(')'))) {
    return s.sliced(8).chopped(1);
  }
  if (s.startsWith(QLatin1String("@@"))) return s.sliced(1);
  return s;
}

// A list (unquoted commas, as a hand-edited file may hold) is the text of
// its items joined by commas again.
QString ReadValue(QByteArrayView raw) {
  QStringList items = TValueReader(raw).Read();
  if (items.size() == 1) return StoredText(items.front());
  for (QString& item : items) item = StoredText(item);
  return items.join(QLatin1Char(','));
}

// A section header sets the prefix of the keys below it.
void ReadSection(QByteArrayView line, QString& prefix) {
  const qsizetype close = line.indexOf(']');
  if (close < 0) return;
  const QByteArrayView name = line.sliced(1, close - 1).trimmed();
  if (name.compare("general", Qt::CaseInsensitive) == 0) {
    prefix.clear();
  } else if (name.compare("%general", Qt::CaseInsensitive) == 0) {
    prefix = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
  } else {
    prefix = UnescapeKey(name) + QLatin1Char('/');
  }
}

void ReadLine(QByteArrayView line, QString& prefix, TIniMap& map) {
  while (!line.isEmpty() && IsBlank(line.front())) line = line.sliced(1);
  if (line.isEmpty() || line.front() == ';') return;
  // The line ends at an unquoted ";" and the name at the first unquoted "=".
  qsizetype equals = -1;
  bool inQuotes = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\') {
      ++i;
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == '=' && !inQuotes && equals < 0) {
      equals = i;
    } else if (c == ';' && !inQuotes) {
      line.truncate(i);
    }
  }
  if (line.front() == '[') {
    ReadSection(line, prefix);
  } else if (equals >= 0) {
    map.insert(prefix + UnescapeKey(line.first(equals).trimmed()),
               ReadValue(line.sliced(equals + 1)));
  }
}

QByteArray Hex(char16_t c) { return QByteArray::number(c, 16); }

// A "\" right before "=" would hide the "=", so a key's last "/" is
// written as "%2F".
void EscapeKey(const QString& key, QByteArray& out) {
  for (qsizetype i = 0; i < key.size(); ++i) {
    const char16_t c = key.at(i).unicode();
    if (c == u'/' && i + 1 < key.size()) {
      out += '\\';
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_' || c == u'-' || c == u'.') {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%' + Hex(c).toUpper().rightJustified(2, '0');
    } else {
      out += "%U" + Hex(c).toUpper().rightJustified(4, '0');
    }
  }
}

// One UTF-16 unit of a value; returns whether a hex digit right after it
// would be read as part of it.
bool EscapeUnit(const QString& s, qsizetype& i, QByteArray& out) {
  static constexpr char kNamed[][2] = {{'\a', 'a'}, {'\b', 'b'}, {'\f', 'f'},
                                       {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'},
                                       {'\v', 'v'}, {'"', '"'},  {'\\', '\\'}};
  const char16_t c = s.at(i).unicode();
  if (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\') {
    out += static_cast<char>(c);
    return false;
  }
  for (const auto& e : kNamed) {
    if (c == static_cast<char16_t>(e[0])) {
      out += '\\';
      out += e[1];
      return false;
    }
  }
  if (c == 0) {
    out += "\\0";
    return true;
  }
  const bool pair = QChar::isHighSurrogate(c) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate();
  if (c <= 0x1F || (QChar::isSurrogate(c) && !pair)) {
    out += "\\x" + Hex(c);
    return true;
  }
  out += QStringView(s).sliced(i, pair ? 2 : 1).toUtf8();
  if (pair) ++i;
  return false;
}

void EscapeValue(const QString& text, QByteArray& out) {
  QString s = text;
  if (s.contains(QChar::Null)) {
    s = QStringLiteral("@String(") + s + QLatin1Char(')');
  } else if (s.startsWith(QLatin1Char('@'))) {
    s.prepend(QLatin1Char('@'));
  }
  const qsizetype start = out.size();
  bool quote = false;
  bool hexFollows = false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s.at(i).unicode();
    if (c == u';' || c == u',' || c == u'=') quote = true;
    if (hexFollows && c < 0x80 && HexDigit(static_cast<char>(c)) >= 0) {
      out += "\\x" + Hex(c);
      continue;
    }
    hexFollows = EscapeUnit(s, i, out);
  }
  if (quote || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
    out.insert(start, '"');
    out += '"';
  }
}

// Where a key's section ends: at its first "/" after the first character,
// so that the section's name is never empty; a key without one goes into
// [General], where a "/" is written as "\" too.
qsizetype SectionEnd(const QString& key) { return key.indexOf(QLatin1Char('/'), 1); }

void WriteEntry(const QString& name, const QString& value, QByteArray& out) {
  EscapeKey(name, out);
  out += '=';
  EscapeValue(value, out);
  out += '\n';
}

void WriteHeader(const QString& section, QByteArray& out) {
  QByteArray name;
  EscapeKey(section, name);
  if (!out.isEmpty()) out += '\n';
  if (section.isEmpty()) {
    out += "[General]\n";
  } else if (name.compare("general", Qt::CaseInsensitive) == 0) {
    out += "[%" + name + "]\n";
  } else {
    out += '[' + name + "]\n";
  }
}

}  // namespace

TIniMap ParseIni(QByteArrayView text) {
  if (text.startsWith("\xef\xbb\xbf")) text = text.sliced(3);
  TIniMap map;
  QString prefix;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    ReadLine(text.sliced(start, end - start), prefix, map);
    start = end + 1;
  }
  return map;
}

QByteArray FormatIni(const TIniMap& map) {
  QByteArray out;
  bool general = false;
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    if (SectionEnd(it.key()) >= 0) continue;
    if (!general) WriteHeader(QString(), out);
    general = true;
    WriteEntry(it.key(), it.value(), out);
  }
  // A section's keys share the prefix "<section>/", so they come together.
  QString section;
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    const qsizetype end = SectionEnd(it.key());
    if (end < 0) continue;
    if (section.isNull() || QStringView(it.key()).first(end) != section) {
      section = it.key().first(end);
      WriteHeader(section, out);
    }
    WriteEntry(it.key().sliced(end + 1), it.value(), out);
  }
  return out;
}

}  // namespace qdro
