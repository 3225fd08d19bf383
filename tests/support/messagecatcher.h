#pragma once

// The messages the process logs while a MessageCatcher lives, kept for the
// test to look at (and passed on to the handler before it, so they still
// reach the test log). One at a time; GUI thread tests. Header only, so that
// a test need not link the test support library for it.

#include <QList>
#include <QString>
#include <QtGlobal>

class MessageCatcher
{
public:
    struct Message
    {
        QtMsgType type;
        QString text;
    };

    MessageCatcher() { previous() = qInstallMessageHandler(&MessageCatcher::handle); }
    ~MessageCatcher() { qInstallMessageHandler(previous()); caught().clear(); }
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    // The messages of the given type so far.
    QStringList of(QtMsgType type) const
    {
        QStringList texts;
        for (const Message &message : caught())
            if (message.type == type)
                texts << message.text;
        return texts;
    }
    // The messages so far that contain text.
    QStringList containing(const QString &text) const
    {
        QStringList texts;
        for (const Message &message : caught())
            if (message.text.contains(text))
                texts << message.text;
        return texts;
    }

private:
    static QList<Message> &caught()
    {
        static QList<Message> messages;
        return messages;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        caught().append({type, text});
        if (previous())
            previous()(type, context, text);
    }
};
