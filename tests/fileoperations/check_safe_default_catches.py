#!/usr/bin/env python3
"""The safe-default check catches a message box whose Enter may do what
cannot be undone: a QMessageBox static function, a box built by hand with
no default named, and Yes named as the default. Their safe forms pass, as
does the copy of the program as it is.

Usage: check_safe_default_catches.py <source root>
"""
import os
import sys

ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import sourcecheck  # noqa: E402

FIXTURE = os.path.join("thermview", "filebrowser", "safedefaultfixture{}.cpp")

# (name, code that must fail, code that must pass)
CASES = [
    ("a static question",
     """bool agreed(QWidget *parent)
{
    return QMessageBox::question(parent, "delete", "delete for good?") == QMessageBox::Yes;
}
""",
     """bool agreed(QWidget *parent)
{
    return DialogProvider::question(parent, "delete", "delete for good?") == QMessageBox::Yes;
}
"""),
    ("a box built by hand",
     """int ask(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, "paste", "overwrite?", QMessageBox::Yes | QMessageBox::No, parent);
    return DialogProvider::current()->execMessageBox(box);
}
""",
     """int ask(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, "paste", "overwrite?", QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return DialogProvider::current()->execMessageBox(box);
}
"""),
    ("Yes as the default",
     """bool agreed(QWidget *parent)
{
    return DialogProvider::question(parent, "delete", "delete for good?",
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}
""",
     """bool agreed(QWidget *parent)
{
    return DialogProvider::question(parent, "delete", "delete for good?",
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}
"""),
]

if __name__ == "__main__":
    sys.exit(sourcecheck.catches(ROOT, "scripts/check_safe_default.py", FIXTURE, CASES))
