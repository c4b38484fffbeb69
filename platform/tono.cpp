// The tone player, in a library of its own that a program opens at its
// first beep: Qt Multimedia is then mapped only by programs that beep, and
// only once they do, so that no program pays for it while it starts.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace {

// One tone as 16-bit mono samples, with short ramps at both ends so that it
// starts and stops without a click.
QByteArray tone(unsigned frequency, unsigned ms, int rate)
{
    const int count = static_cast<int>(static_cast<long long>(rate) * ms / 1000);
    const int ramp = std::min(count / 4, rate / 200);
    QByteArray data(count * 2, '\0');
    auto* samples = reinterpret_cast<qint16*>(data.data());
    for (int i = 0; i < count; ++i) {
        double gain = 0.35;
        if (ramp > 0 && i < ramp)
            gain *= static_cast<double>(i) / ramp;
        else if (ramp > 0 && i >= count - ramp)
            gain *= static_cast<double>(count - 1 - i) / ramp;
        const double phase = 2.0 * std::numbers::pi * frequency * i / rate;
        samples[i] = static_cast<qint16>(32767.0 * gain * std::sin(phase));
    }
    return data;
}

} // namespace

// Plays a tone and returns once it has played; silent, at once, where there
// is no audio output.
extern "C" Q_DECL_EXPORT void pelvanto_tono(unsigned frequency, unsigned milliseconds)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || milliseconds == 0)
        return;
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;

    QBuffer buffer;
    buffer.setData(tone(frequency, milliseconds, format.sampleRate()));
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            loop.quit();
    });
    QTimer::singleShot(static_cast<int>(milliseconds) + 1000, &loop, &QEventLoop::quit);
    sink.start(&buffer);
    if (sink.error() == QAudio::NoError && sink.state() != QAudio::StoppedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
}
