#pragma once
// Collects the debug and warning messages written while it lives, for tests that check that a
// fault is said and not only survived.

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

class DebugMessages {
public:
    DebugMessages() : previous_(qInstallMessageHandler(&DebugMessages::collect)) { current() = this; }
    ~DebugMessages()
    {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    DebugMessages(const DebugMessages&) = delete;
    DebugMessages& operator=(const DebugMessages&) = delete;

    QStringList messages;

    bool contains(const QString& part) const
    {
        for (const QString& m : messages)
            if (m.contains(part))
                return true;
        return false;
    }

private:
    static DebugMessages*& current()
    {
        static DebugMessages* instance = nullptr;
        return instance;
    }
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (current())
            current()->messages.append(message);
    }
    QtMessageHandler previous_;
};

} // namespace testsupport
