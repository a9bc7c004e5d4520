#include "platform/waveout.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace qdro {

class TWaveWorker : public QObject {
  Q_OBJECT
public:
  ~TWaveWorker() override { Stop(); }

  void Start(const TWaveData* wave) {
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(wave->SampleRate);
    format.setChannelCount(wave->Channels);
    format.setSampleFormat(wave->BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(wave->Frames);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(buffer_.get());
  }

private:
  void Stop() {
    if (sink_) sink_->stop();
    sink_.reset();
    buffer_.reset();
  }

  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> buffer_;
};

TWaveOut::TWaveOut() : worker_(new TWaveWorker) {
  worker_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

TWaveOut::~TWaveOut() {
  thread_.quit();
  thread_.wait();
}

void TWaveOut::Play(const TWaveData& wave) {
  if (wave.Frames.isEmpty()) return;
  // A functor call needs no registered argument types; it runs on the worker's thread.
  TWaveWorker* worker = worker_;
  QMetaObject::invokeMethod(worker_, [worker, sample = &wave] { worker->Start(sample); },
                            Qt::QueuedConnection);
}

int TWaveOut::DeviceCount() {
  return static_cast<int>(QMediaDevices::audioOutputs().size());
}

}  // namespace qdro

#include "waveout.moc"
