"""Prints what python-docx finds in a multi-image Word report, as JSON:
headings with their style, tables with their cell texts, picture counts per
cell, each cell's width and the first row's shading, the inline pictures' sizes (EMU) and the
embedded picture files (name in the package, bytes in base64)."""
import base64, json, sys, zipfile
import docx
from docx.table import Table
from docx.text.paragraph import Paragraph
d = docx.Document(sys.argv[1])
W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
out = {"headings": [], "tables": [], "shapes": [], "media": []}
for el in d.element.body.iterchildren():
    tag = el.tag.split("}")[1]
    if tag == "p":
        p = Paragraph(el, d)
        if p.style is not None and p.style.name.startswith("Heading"):
            out["headings"].append({"text": p.text, "style": p.style.name})
    elif tag == "tbl":
        t = Table(el, d)
        rows = [[c.text for c in r.cells] for r in t.rows]
        pics = [[len(c._tc.xpath(".//pic:pic")) for c in r.cells] for r in t.rows]
        fills = []
        for c in t.rows[0].cells:
            shd = c._tc.find(W + "tcPr/" + W + "shd")
            fills.append(shd.get(W + "fill") if shd is not None else "")
        # each cell's width as written (tcW, twentieths of a point)
        widths = [[int(c._tc.find(W + "tcPr/" + W + "tcW").get(W + "w")) for c in r.cells] for r in t.rows]
        out["tables"].append({"rows": rows, "pictures": pics, "headerFill": fills, "widths": widths})
for s in d.inline_shapes:
    out["shapes"].append({"w": int(s.width), "h": int(s.height)})
with zipfile.ZipFile(sys.argv[1]) as archive:
    for name in archive.namelist():
        if name.startswith("word/media/"):
            out["media"].append({"name": name, "data": base64.b64encode(archive.read(name)).decode("ascii")})
print(json.dumps(out))
