#!/usr/bin/env python3
"""Fails when data crossing a thread does not travel with its owner.

Three rules, over the program's code (sharedui, plugins, thermview):

1. No signal, slot or Q_INVOKABLE of a QObject that lives on a worker thread
   or emits from one has a raw pointer or a non-const reference parameter
   (float *, quint16 *, uchar *, QImage &...). What crosses is a value, an
   implicitly shared value (QVector, QImage, QByteArray) or a shared frame
   (TemperatureFrame). The worker classes are the QThread subclasses, the
   classes whose objects the code moves to a thread (moveToThread on an
   object made with `new` in the same file), the roots named below, and
   every class derived from one of them. A moveToThread whose class cannot
   be told from its file must be named in MOVED_ELSEWHERE.

2. A connection from a signal with such a parameter to a member of a worker
   class says Qt::DirectConnection (the receiver then runs on the sender's
   thread, during the emission); without it Qt would queue the pointer
   into the worker's thread. The calls that name their members in text,
   whose receiver this check cannot type, say it whenever a pointer or a
   non-const reference is among the parameters they name: a connect with
   SIGNAL()/SLOT(), and a QMetaObject::invokeMethod by name with such a
   Q_ARG or Q_RETURN_ARG.

3. No lambda that runs on another thread, or later on this one through a
   queued call (QMetaObject::invokeMethod queued, a queued connect,
   QtConcurrent::run, a thread pool's start, a single-shot timer's
   QTimer::singleShot or KitClock::singleShot), captures a raw data pointer
   (a variable declared as float *, uchar *..., or an init capture of
   .data(), .constData(), .get(), .bits(), .scanLine()) or captures by
   reference. A lambda whose caller provably waits for it says so in a
   comment with the marker "thread-handoff:" on the call's first line or the
   line above.

ALLOWED lists the few members that must keep a pointer parameter, each with
its reason.

Usage: check_thread_handoff.py <source root>   (prints each offence)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

FOLDERS = ["sharedui", "plugins", "thermview"]
MARKER = "thread-handoff:"

# Classes whose objects live on a worker thread although no moveToThread in
# their own files says so.
WORKER_ROOTS = {
    # every family's worker; AnalysisWindowBase::startWorker moves it
    "AnalysisWorkerBase",
    # the adb socket client; KivPellamFileRequest moves its object()
    "TcpClientPellam",
}

# Files whose moveToThread moves an object this check cannot type from the
# file, and the classes that object can be (all listed in WORKER_ROOTS).
MOVED_ELSEWHERE = {
    "plugins/common/window/analysiswindowbase.cpp": {"AnalysisWorkerBase"},
    "thermview/filebrowser/adbpellamfilerequest.cpp": {"TcpClientPellam"},
}

# Signals, slots and Q_INVOKABLEs of worker classes that must keep a
# pointer or reference parameter, each with its reason ("Class::member").
# Empty: the live worker takes the link's frames as shared frames.
ALLOWED = {
}

DATA_POINTER = re.compile(
    r"\b(?:const\s+)?(?:float|double|qreal|char|uchar|unsigned\s+char|signed\s+char|quint8|qint8|quint16|qint16|"
    r"quint32|qint32|int|short|unsigned\s+short|uint8_t|uint16_t|int16_t|uint32_t|void)\s*\*+\s*(?:const\s+)?(\w+)")
RAW_INIT_CAPTURE = re.compile(r"\.(?:data|constData|get|bits|constBits|scanLine)\s*\(")
CLASS = re.compile(r"\b(?:class|struct)\s+(?:\w+_EXPORT\s+)?(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{")
SECTION = re.compile(r"^\s*(signals|Q_SIGNALS|public\s+slots|protected\s+slots|private\s+slots|public|protected|"
                     r"private)\s*:", re.M)


code_of = sourcecheck.code_of


def class_bodies(code):
    """(name, bases, body) of every class definition in a header's code."""
    for m in CLASS.finditer(code):
        depth, i = 1, m.end()
        while i < len(code) and depth:
            depth += {"{": 1, "}": -1}.get(code[i], 0)
            i += 1
        bases = re.findall(r"(?:public|protected|private)?\s*(?:virtual\s+)?([\w:]+)(?:<[^>]*>)?", m.group(2))
        yield m.group(1), [b.split("::")[-1] for b in bases if b], code[m.end():i - 1], m.start()


def worker_members(body):
    """(member, parameters) of every signal, slot and Q_INVOKABLE of a class body."""
    found = []
    parts = SECTION.split(body)
    # parts: [before, kind, text, kind, text, ...]
    for k in range(1, len(parts) - 1, 2):
        kind, text = parts[k], parts[k + 1]
        crosses = "signals" in kind or "SIGNALS" in kind or "slots" in kind
        for decl in re.finditer(r"(Q_INVOKABLE\s+)?[\w:<>,\s\*&]*?\b(\w+)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)",
                                text):
            if not crosses and not decl.group(1):
                continue
            found.append((decl.group(2), decl.group(3)))
    return found


def bad_parameter(param):
    param = re.sub(r"=.*$", "", param).strip()
    if not param:
        return False
    if "*" in param:
        return True
    if "&" in param and not re.match(r"^const\b", param):
        return True
    return False


def capture_lists(code, start):
    """The capture list of the first lambda at or after start, or None."""
    m = re.compile(r"\[([^\[\]]*)\]\s*(?:\([^()]*\))?\s*(?:mutable\s*)?(?:->\s*[\w:<>]+\s*)?\{").search(code, start)
    return m


def call_end(code, open_paren):
    depth, i = 0, open_paren
    while i < len(code):
        c = code[i]
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return len(code)


QUEUED_CALLS = re.compile(r"QMetaObject::invokeMethod\s*\(|\bconnect\s*\(|QtConcurrent::run\s*\(|"
                          r"QThreadPool::globalInstance\(\)\s*->\s*start\s*\(|\b\w*[pP]ool\w*\s*(?:\.|->)\s*start\s*\(|"
                          r"\b(?:QTimer|KitClock)::singleShot\s*\(")
# Members named in text: SIGNAL(name(params)), SLOT(name(params)); the
# parameter list of each.
NAMED_MEMBER = re.compile(r"\b(?:SIGNAL|SLOT)\s*\(\s*\w+\s*\(([^()]*)\)\s*\)")
# Q_ARG(type, value) and Q_RETURN_ARG(type, value): the type.
NAMED_ARGUMENT = re.compile(r"\bQ_(?:RETURN_)?ARG\s*\(\s*([^,()]+(?:<[^()]*>)?)\s*,")


def named_offences(rel, text):
    """Connects and invokeMethods by name that pass a pointer or a non-const
    reference without a direct connection."""
    found = []
    code = code_of(text)
    raw_lines = text.split("\n")
    for m in re.finditer(r"\bconnect\s*\(|QMetaObject::invokeMethod\s*\(", code):
        open_paren = m.end() - 1
        call = code[open_paren:call_end(code, open_paren)]
        if "DirectConnection" in call:
            continue
        if m.group(0).startswith("connect"):
            params = [p for member in NAMED_MEMBER.findall(call) for p in member.split(",")]
            what = "a connect by name"
        else:
            params = NAMED_ARGUMENT.findall(call)
            what = "an invokeMethod by name"
        bad = next((p.strip() for p in params if bad_parameter(p)), None)
        if bad is None:
            continue
        line_no = code.count("\n", 0, open_paren) + 1
        if sourcecheck.marked(raw_lines, line_no - 1, MARKER):
            continue
        found.append(f"{rel}:{line_no}: {what} passes '{bad}' without Qt::DirectConnection; Qt queues it to "
                     f"the receiver's thread: {raw_lines[line_no - 1].strip()}")
    return found


def lambda_offences(rel, text):
    found = []
    code = code_of(text)
    raw_lines = text.split("\n")
    pointers = set(DATA_POINTER.findall(code))
    for m in QUEUED_CALLS.finditer(code):
        open_paren = m.end() - 1
        end = call_end(code, open_paren)
        call = code[open_paren:end]
        name = m.group(0)
        if ("invokeMethod" in name or name.startswith("connect")) and "singleShot" not in name:
            if "QueuedConnection" not in call or "BlockingQueuedConnection" in call:
                continue
        lam = capture_lists(call, 0)
        if not lam:
            continue
        captures = [c.strip() for c in lam.group(1).split(",") if c.strip()]
        line_no = code.count("\n", 0, open_paren) + 1
        if sourcecheck.marked(raw_lines, line_no - 1, MARKER):
            continue
        for capture in captures:
            why = None
            if capture == "&" or (capture.startswith("&") and capture != "&"):
                why = "captures by reference"
            elif capture == "=":
                why = "captures everything it names (a raw pointer too)"
            elif "=" in capture and RAW_INIT_CAPTURE.search(capture):
                why = "captures a raw data pointer"
            elif re.fullmatch(r"\w+", capture) and capture in pointers:
                why = "captures a raw data pointer"
            if why:
                found.append(f"{rel}:{line_no}: lambda {why} ({capture}) in a queued or threaded call: "
                             f"{raw_lines[line_no - 1].strip()}")
    return found


def offences(root):
    found = []
    headers = {}
    classes = {}    # name -> (bases, body, rel, line)
    workers = set(WORKER_ROOTS)
    texts = {}
    for rel, path in sourcecheck.sources(root, FOLDERS):
        texts[rel] = sourcecheck.read(path)
    for rel, text in texts.items():
        code = code_of(text)
        for name, bases, body, pos in class_bodies(code):
            classes.setdefault(name, (bases, body, rel, code.count("\n", 0, pos) + 1))
            if "QThread" in bases:
                workers.add(name)
        if rel.endswith(".cpp") or rel.endswith(".h"):
            for mv in re.finditer(r"(\w+)\s*(?:->|\.)\s*moveToThread\s*\(", code):
                var = mv.group(1)
                made = re.search(r"\b" + re.escape(var) + r"\s*=\s*new\s+(\w+)", code)
                declared = re.search(r"\b(\w+)(?:\s*\*\s*|\s+)" + re.escape(var) + r"\b\s*[;{(=]", code)
                kind = made.group(1) if made else (declared.group(1) if declared else None)
                if kind in ("QObject", "auto", None, "return"):
                    if rel not in MOVED_ELSEWHERE:
                        line_no = code.count("\n", 0, mv.start()) + 1
                        found.append(f"{rel}:{line_no}: moveToThread of an object whose class this check "
                                     f"cannot tell; name it in MOVED_ELSEWHERE and WORKER_ROOTS")
                    continue
                workers.add(kind)
    for rel, kinds in MOVED_ELSEWHERE.items():
        if rel not in texts:
            found.append(f"{rel}: listed in MOVED_ELSEWHERE but missing")
        workers |= kinds
    # everything derived from a worker class
    changed = True
    while changed:
        changed = False
        for name, (bases, _, _, _) in classes.items():
            if name not in workers and any(b in workers for b in bases):
                workers.add(name)
                changed = True
    for root_name in sorted(WORKER_ROOTS):
        if root_name not in classes:
            found.append(f"WORKER_ROOTS names {root_name}, which no header defines")
    for name in sorted(workers):
        if name not in classes:
            continue
        bases, body, rel, line = classes[name]
        for member, params in worker_members(body):
            key = f"{name}::{member}"
            if key in ALLOWED:
                continue
            for param in params.split(","):
                if bad_parameter(param):
                    found.append(f"{rel}:{line}: {key} of a worker-thread class takes '{param.strip()}': "
                                 f"pass a value or a shared frame")
                    break
    for key in sorted(ALLOWED):
        cls, _, member = key.partition("::")
        if cls not in classes or not any(m == member for m, _ in worker_members(classes[cls][1])):
            found.append(f"ALLOWED names {key}, which is no signal, slot or Q_INVOKABLE of a worker class")
    # every class's signals with a pointer or non-const reference parameter
    pointer_signals = set()
    for name, (_, body, _, _) in classes.items():
        parts = SECTION.split(body)
        for k in range(1, len(parts) - 1, 2):
            if "signals" not in parts[k] and "SIGNALS" not in parts[k]:
                continue
            for decl in re.finditer(r"\b(\w+)\s*\(([^()]*)\)", parts[k + 1]):
                if any(bad_parameter(p) for p in decl.group(2).split(",")):
                    pointer_signals.add(f"{name}::{decl.group(1)}")
    for rel, text in texts.items():
        code = code_of(text)
        for m in re.finditer(r"\bconnect\s*\(", code):
            call = code[m.end() - 1:call_end(code, m.end() - 1)]
            members = re.findall(r"&\s*(\w+)::(\w+)", call)
            if len(members) < 2:
                continue
            (sig_cls, sig), (slot_cls, slot) = members[0], members[1]
            if f"{sig_cls}::{sig}" in pointer_signals and slot_cls in workers and "DirectConnection" not in call:
                line_no = code.count("\n", 0, m.start()) + 1
                found.append(f"{rel}:{line_no}: {sig_cls}::{sig} carries a pointer to {slot_cls}::{slot} of a "
                             f"worker-thread class without Qt::DirectConnection")
        found.extend(named_offences(rel, text))
        found.extend(lambda_offences(rel, text))
    return found


def main():
    found = offences(sourcecheck.root_argument())
    return sourcecheck.report(found, lambda n: f"{n} pointer(s) or reference(s) crossing a thread; "
                                               f"see scripts/check_thread_handoff.py")


if __name__ == "__main__":
    sys.exit(main())
