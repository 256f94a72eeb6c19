// The beep: BEEP.WAV from the program's folder, played from its start at
// every beep without waiting for it to end, or the system beep when the sound
// could not be opened.

#include "winkit/beep_probe.h"
#include "winkit/dialog.h"
#include "winkit/message_popup.h"
#include "winkit/services.h"

#include "platform/qt/platform.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <system_error>

namespace korvid {

namespace {

constexpr char kSoundFileName[] = "BEEP.WAV";
// Opening waits this long at most for the sound to be decoded.
constexpr int kOpenWaitMs = 1000;

// The file is called BEEP.WAV; a copy whose name differs only in case (as a
// Windows folder would not tell apart) is taken as well.
std::filesystem::path findSoundFile(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path exact = folder / kSoundFileName;
    if (std::filesystem::is_regular_file(exact, error))
        return exact;
    const QString wanted = QString::fromLatin1(kSoundFileName);
    std::filesystem::directory_iterator it(folder, error);
    if (error)
        return {};
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return {};
        const QString name =
            QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (name.compare(wanted, Qt::CaseInsensitive) == 0 && it->is_regular_file(error))
            return it->path();
    }
    return {};
}

bool settled(QSoundEffect::Status status)
{
    return status == QSoundEffect::Ready || status == QSoundEffect::Error;
}

} // namespace

Services::Services(WindowHost& host) : host_(host) {}

Services::~Services()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    releaseEffect();
    // The popup and the dialog hold this object and the host: they go with
    // them, whoever else holds them as a child.
    delete popup_.data();
    delete dialog_.data();
}

void Services::releaseEffect()
{
    if (effect_) {
        effect_->stop();
        delete effect_.data();
    }
    effect_.clear();
}

void Services::openBeepIn(const std::filesystem::path& folder)
{
    soundReady_ = false;
    releaseEffect();
    if (QCoreApplication::instance() == nullptr)
        return;

    const std::filesystem::path file = findSoundFile(folder);
    if (file.empty())
        return;
    // Without an audio output the effect reports itself ready but never
    // sounds; the system beep is the better choice then.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;

    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setLoopCount(1);
    effect->setSource(
        QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(file.string()))));
    if (!settled(effect->status())) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&loop, effect] {
            if (settled(effect->status()))
                loop.quit();
        });
        deadline.start(kOpenWaitMs);
        if (!settled(effect->status()))
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (effect->status() != QSoundEffect::Ready) {
        delete effect;
        return;
    }
    effect_ = effect;
    soundReady_ = true;
}

void Services::openBeep()
{
    openBeepIn(platform::programFolder());
}

void Services::closeBeep()
{
    releaseEffect();
}

void Services::playBeep()
{
    if (!soundReady_) {
        platform::systemBeep();
        return;
    }
    if (!effect_)
        return; // the sound went with the board window; this beep is silent
    // Back to the start, then play; pending events run in between, as they
    // did with the media control.
    effect_->stop();
    QCoreApplication::processEvents();
    if (!effect_)
        return;
    effect_->play();
    ++soundFileBeeps_;
    QCoreApplication::processEvents();
}

long beepProbeSoundFileBeeps(const Services& services)
{
    return services.soundFileBeeps_;
}

void beepProbeOpenBeepFrom(Services& services, const std::filesystem::path& folder)
{
    services.openBeepIn(folder);
}

void beepProbeOpenSilentSound(Services& services)
{
    services.releaseEffect();
    services.effect_ = new QSoundEffect(QCoreApplication::instance());
    services.soundReady_ = true;
}

void beepProbeForgetSound(Services& services)
{
    services.releaseEffect();
    services.soundReady_ = false;
}

namespace beepProbe {

long systemBeeps()
{
    return platform::systemBeepCount();
}

} // namespace beepProbe

} // namespace korvid
