#pragma once
// SIGTERM and SIGINT (a session logout, kill, Ctrl+C) turned into a call on
// the user-interface thread, so the program can end cleanly: a running
// export cancelled through its cancel path, attachments closed. The client
// library installs handlers of its own for both signals at its first
// attachment (and then swallows them), so instala() runs right after the
// first connection and replaces them.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qarpa {

class SinaisEncerramento : public QObject {
    Q_OBJECT
public:
    // aoReceber runs on this object's thread, once per signal received.
    // Both signals wait, blocked, until instala().
    explicit SinaisEncerramento(std::function<void()> aoReceber, QObject* parent = nullptr);
    ~SinaisEncerramento() override;

    // Makes SIGTERM and SIGINT reach aoReceber from now on, a waiting one
    // included. May run again.
    void instala();

private:
    std::function<void()> aoReceber_;
    QSocketNotifier* notificador_ = nullptr;
};

}  // namespace qarpa
