#!/usr/bin/env python3
"""Joins the call-form measurements that bench/report.sh made into one table and one chart.

usage: call_forms_report.py WORK_DIR SVG_PATH
WORK_DIR holds times.json (Google Benchmark, aggregates), table.tsv and steps.tsv
(call_forms_count) and cg.out.* (one callgrind dump per form and step count).
Prints the table in Markdown and the goals; exits 1 when a goal is not met.
"""

import csv
import glob
import json
import os
import sys
from xml.sax.saxutils import escape


def read_rows(work):
    with open(os.path.join(work, "table.tsv"), newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def read_times(work):
    with open(os.path.join(work, "times.json")) as f:
        runs = json.load(f)["benchmarks"]
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    medians = {}
    for kind in ("aggregate", "iteration"):  # one repetition reports no aggregates
        for run in runs:
            if run["run_type"] == kind and run.get("aggregate_name", "median") == "median":
                medians.setdefault(run["run_name"], run["real_time"] * scale[run["time_unit"]])
    return medians


TRIGGER = "desc: Trigger: Client Request: "


def read_instructions(work):
    steps = {}
    with open(os.path.join(work, "steps.tsv")) as f:
        for line in f:
            key, value = line.split()
            steps[key] = int(value)
    totals = {}
    for path in glob.glob(os.path.join(work, "cg.out.*")):
        trigger = summary = None
        with open(path) as f:
            for line in f:
                if line.startswith(TRIGGER):
                    trigger = line[len(TRIGGER):].split()
                elif line.startswith(("summary:", "totals:")):
                    summary = int(line.split()[1])
                    break
        if trigger and summary is not None:
            totals[(trigger[0], int(trigger[1]))] = summary
    short, long = steps["short"], steps["long"]
    return {
        form: (totals[(form, long)] - totals[(form, short)]) / (long - short)
        for form, n in totals
        if n == short and (form, long) in totals
    }


def table(rows, times, instructions):
    lines = [
        "| Shows | Call form | ns/call | instructions/call | callable bytes | allocations/call |",
        "|---:|---|---:|---:|---:|---:|",
    ]
    for r in rows:
        size = r["bytes"] if r["bytes"] != "0" else "-"
        lines.append(
            f"| {r['shows']} | {r['label']} | {times[r['id']]:.2f} | "
            f"{instructions[r['id']]:.0f} | {size} | {float(r['allocations']):g} |"
        )
    return "\n".join(lines)


def goals(rows, instructions):
    by_id = {r["id"]: r for r in rows}
    closure = instructions["closure"]
    checks = [
        (f"TIntClosure: {closure:.0f} instructions/call, no more than a raw TCalleeMethod "
         f"call ({instructions['raw_method']:.0f})", closure <= instructions["raw_method"]),
        (f"TIntClosure: fewer than std::function ({instructions['std_function']:.0f})",
         closure < instructions["std_function"]),
        (f"ShowViaClosure: {instructions['show_via_closure']:.0f}, no more than ShowViaPointer "
         f"({instructions['method_pointer']:.0f})",
         instructions["show_via_closure"] <= instructions["method_pointer"]),
        (f"TIntClosure is {by_id['closure']['bytes']} bytes", by_id["closure"]["bytes"] == "16"),
        ("TIntClosure never allocates (called, through its invoker, made per call)",
         all(float(by_id[i]["allocations"]) == 0
             for i in ("closure", "show_via_closure", "closure_made"))),
    ]
    return checks


def chart(rows, times, instructions, path):
    """Two panels of horizontal bars, instructions and nanoseconds per call."""
    label_w, panel_w, gap, bar_h, row_h, top = 330, 280, 40, 14, 20, 70
    width = label_w + 2 * panel_w + gap + 70
    height = top + row_h * len(rows) + 50
    colours = {"program": "#4a78b5", "closure": "#d9822b", "comparison": "#a0a0a0"}

    def kind(r):
        if "TIntClosure" in r["label"]:
            return "closure"
        return "comparison" if r["shows"] == "-" else "program"

    def axis_max(values):
        # Rows that allocate would flatten the rest: the axis stops short of them.
        cheap = [values[r["id"]] for r in rows if float(r["allocations"]) == 0]
        return max(cheap) * 1.25

    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'font-family="sans-serif" font-size="12">',
        f'<rect width="{width}" height="{height}" fill="white"/>',
        '<text x="10" y="22" font-size="15" font-weight="bold">What each call form costs, '
        'per call (GCC -O3, the result display replaced by a sink)</text>',
    ]
    legend_x = 10
    for name, text in (("program", "the program's forms"), ("closure", "TIntClosure"),
                       ("comparison", "for comparison")):
        out.append(f'<rect x="{legend_x}" y="32" width="12" height="12" fill="{colours[name]}"/>')
        out.append(f'<text x="{legend_x + 17}" y="42">{escape(text)}</text>')
        legend_x += 40 + 7 * len(text)

    panels = [("instructions/call (callgrind)", instructions, "{:.0f}"),
              ("ns/call (median)", times, "{:.1f}")]
    for p, (title, values, fmt) in enumerate(panels):
        x0 = label_w + p * (panel_w + gap)
        top_value = axis_max(values)
        out.append(f'<text x="{x0}" y="{top - 8}" font-weight="bold">{escape(title)}</text>')
        out.append(f'<line x1="{x0}" y1="{top - 2}" x2="{x0}" y2="{top + row_h * len(rows)}" '
                   'stroke="#333"/>')
        for i, r in enumerate(rows):
            y = top + i * row_h
            value = values[r["id"]]
            w = panel_w * min(value, top_value) / top_value
            out.append(f'<rect x="{x0}" y="{y + 3}" width="{w:.1f}" height="{bar_h}" '
                       f'fill="{colours[kind(r)]}"/>')
            text = fmt.format(value)
            if value > top_value:
                # A broken bar: its length is not to scale.
                out.append(f'<path d="M{x0 + w - 60:.1f},{y + 1} l6,{bar_h + 4} m4,-{bar_h + 4} '
                           f'l6,{bar_h + 4}" stroke="white" stroke-width="3"/>')
                out.append(f'<text x="{x0 + w + 4:.1f}" y="{y + 14}" '
                           f'font-weight="bold">{text}</text>')
            else:
                out.append(f'<text x="{x0 + w + 4:.1f}" y="{y + 14}">{text}</text>')
    for i, r in enumerate(rows):
        y = top + i * row_h
        shows = "" if r["shows"] == "-" else r["shows"] + "  "
        out.append(f'<text x="{label_w - 10}" y="{y + 14}" text-anchor="end">'
                   f'{escape(shows + r["label"])}</text>')
    out.append(f'<text x="10" y="{height - 18}" fill="#555">Every row includes the loop and the '
               'call of the sink (first row). Bars with a break are not to scale: they '
               'allocate.</text>')
    out.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def main():
    work, svg = sys.argv[1], sys.argv[2]
    rows = read_rows(work)
    times = read_times(work)
    instructions = read_instructions(work)
    print(table(rows, times, instructions))
    print()
    ok = True
    for text, met in goals(rows, instructions):
        print(f"- {'met' if met else 'NOT MET'}: {text}")
        ok = ok and met
    chart(rows, times, instructions, svg)
    print(f"\nchart: {svg}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
