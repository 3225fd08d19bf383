#pragma once

#include <QString>

class Snackbar;
class SnackbarStateMachine;

// State of one Snackbar.
class SnackbarPrivate
{
public:
    explicit SnackbarPrivate(Snackbar *q);
    ~SnackbarPrivate();

    Snackbar *const q_ptr;
    SnackbarStateMachine *stateMachine;  // owned (a child of the Snackbar)
    QString text;                        // the message shown; empty at first
    int duration = 2000;                 // ms the message stays fully shown
    int boxWidth = 200;                  // px the text is laid out in
    bool endFlag = false;                // true once a show cycle has ended
    bool openPending = false;            // a message came before the machine ran
};
