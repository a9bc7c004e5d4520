#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <QString>

// Counts how often a file is put in place while it lives: every atomic save
// (a new file written beside it and renamed over it, or linked in) shows as
// one such event in its folder, however many values the save held.
class TSaveCounter {
public:
  explicit TSaveCounter(const QString& path)
      : name_(QFileInfo(path).fileName().toLocal8Bit()), fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, QFileInfo(path).absolutePath().toLocal8Bit().constData(),
                      IN_MOVED_TO | IN_CREATE);
  }
  ~TSaveCounter() { close(fd_); }
  TSaveCounter(const TSaveCounter&) = delete;
  TSaveCounter& operator=(const TSaveCounter&) = delete;

  // The saves since the last call.
  int Saves() {
    int saves = 0;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(at);
        if (e->len > 0 && name_ == e->name) ++saves;
        at += sizeof(inotify_event) + e->len;
      }
    }
    return saves;
  }

private:
  QByteArray name_;
  int fd_;
};
