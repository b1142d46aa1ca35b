#pragma once
// SIGTERM and SIGINT (a session logout, kill, Ctrl+C) turned into a call on
// the user-interface thread, so the program can end cleanly: a running
// export cancelled through its cancel path, attachments closed. The client
// library installs handlers of its own for both signals when it loads, so
// these are installed after the first connection and replace them.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qarpa {

class SinaisEncerramento : public QObject {
    Q_OBJECT
public:
    // aoReceber runs on this object's thread, once per signal received.
    explicit SinaisEncerramento(std::function<void()> aoReceber, QObject* parent = nullptr);
    ~SinaisEncerramento() override;

private:
    std::function<void()> aoReceber_;
    QSocketNotifier* notificador_ = nullptr;
};

}  // namespace qarpa
