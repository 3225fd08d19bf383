#!/usr/bin/env python3
"""Fails when the multi-image page reads a file on the GUI thread.

A camera file of any size or content, an analysis file or a picture is
read by the page only in a job: the job of a step beside events
(runBesideEventsOn), of a WaitingJob, or of one of the program's detached
pools (a DetachedPool's start or submit, DetachedPool::run). A call of one
of the page's readers (READERS) in thermview/multiimage is an offence unless
it stands inside the parentheses of such a call, or in the body of a reader
itself (which is reached only from a job so). The sources are looked at,
not the headers, which only declare the readers.

A reader the GUI thread may call (it provably opens nothing) says so with
the marker "page-reads:" on its line or the line above.

Usage: check_page_reads.py <source root>   (prints each offence)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "page-reads:"
FOLDERS = ["thermview/multiimage"]
# The page's ways into a file: its own readers and the codecs' entries.
READER_NAMES = ["readImageResults", "loadImgInfo", "loadImgInfos", "readFileFields", "openFile",
                "tilePicture", "probeFile", "readFiles", "collect", "probe", "readWholeFile", "write"]
READER_CALL = re.compile(
    r"(?:\bMImgFileIntake::(?:collect|readFiles|probeFile)"
    r"|\bMImgFileReader::readImageResults|\bloadImgInfos?"
    r"|\bMImgAnalysisData::readFileFields|(?:\.|->|\bMImgAnalysisData::)openFile"
    r"|\b(?:MImgThumbnailCache::)?tilePicture|\bprobeFile"
    r"|\bTrailerProbe::probe|\bFormatRules::readWholeFile"
    r"|\bMImgPdfReport::write|\bMImgWordReport::write)\s*\(")
JOB_CALL = re.compile(r"(?:\brunBesideEventsOn|\bWaitingJob::(?:result|run)|\bDetachedPool::run"
                      r"|(?:\.|->)(?:start|submit))\s*\(")
# A function's definition at the start of a line: its return type and name.
DEFINITION = re.compile(r"^[A-Za-z_][\w:<>,\s\*&]*?\b(?:\w+::)*(?P<name>\w+)\s*\(", re.M)


def closing(code, opening, pair="()"):
    """The offset of the bracket closing the one at opening (or the end)."""
    depth = 0
    for at in range(opening, len(code)):
        if code[at] == pair[0]:
            depth += 1
        elif code[at] == pair[1]:
            depth -= 1
            if depth == 0:
                return at
    return len(code)


def job_spans(code):
    """The argument lists of the calls that hand work to a job."""
    for match in JOB_CALL.finditer(code):
        opening = match.end() - 1
        yield opening, closing(code, opening)


def reader_definitions(code):
    """(offset of the name, body span) of every definition of a reader."""
    for match in DEFINITION.finditer(code):
        if match.group("name") not in READER_NAMES:
            continue
        opening = match.end() - 1
        after = closing(code, opening) + 1
        body = re.match(r"[\s\w]*\{", code[after:])
        if not body:
            continue   # a declaration or a call at a line's start
        start = after + body.end() - 1
        yield match.start("name"), (start, closing(code, start, "{}"))


def offending(source):
    code = sourcecheck.code_of("\n".join(source.lines))
    jobs = list(job_spans(code))
    definitions = list(reader_definitions(code))
    names = {at for at, _ in definitions}
    bodies = [span for _, span in definitions]
    for match in READER_CALL.finditer(code):
        at = match.start()
        name_at = at + re.search(r"(\w+)\s*\($", match.group(0)).start(1)
        if name_at in names:
            continue   # the reader's own definition
        if any(a < at < b for a, b in jobs) or any(a < at < b for a, b in bodies):
            continue
        line = code.count("\n", 0, at)
        if sourcecheck.marked(source.lines, line, MARKER):
            continue
        yield line, "a file read on the GUI thread: "


def main():
    root = sourcecheck.root_argument()
    # the readers are declared in the headers and called in the sources
    problems = sourcecheck.line_offences(root, offending, folders=FOLDERS, ends=(".cpp",))
    return sourcecheck.report(problems, lambda n: f"{n} read(s) of a file on the multi-image page's GUI thread",
                              passed="the multi-image page reads every file in a job")


if __name__ == "__main__":
    sys.exit(main())
