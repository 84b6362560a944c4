#!/usr/bin/env python3
"""The layering of src/, held to src/README.md's table.

Each row of the table names a folder and, in its last column, the folders above it that it may use
("—" or "nothing": none; "every folder above": all above). Fails, naming what is wrong, when
- an include in src/ goes to a folder its row does not list (one further down the table goes up),
- a folder of src/ with code has no row, or a row names a folder that is not there,
- a row lets a folder use one below it or one not in the table,
- a folder's libraries (rupora_folder in src/CMakeLists.txt) use other folders than its row lists, or
  a folder's CMakeLists.txt adds to the umbrellas rupora_core and rupora_ui,
- anything in src/ includes the test doubles (tests/support/).

Run: check_layering.py <source folder> (the one holding src/).
"""
import re
import sys
from pathlib import Path

ROW = re.compile(r"^\| `([a-z0-9_]+)/` \|")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/([^"]+)"')
CODE = {".h", ".cpp"}


def read_table(readme):
    """The folders in the table's order and what each may use, and the problems of the table itself."""
    order, uses, problems = [], {}, []
    for number, line in enumerate(readme.read_text(encoding="utf-8").splitlines(), 1):
        match = ROW.match(line)
        if not match:
            continue
        folder = match.group(1)
        cells = [cell.strip() for cell in line.strip().strip("|").split(" | ")]
        last = cells[-1]
        if last in ("—", "-", "nothing", ""):
            allowed = []
        elif last == "every folder above":
            allowed = list(order)
        else:
            allowed = [name.strip().strip("`").rstrip("/") for name in last.split(",")]
        for name in allowed:
            if name not in order:
                problems.append(f"{readme}:{number}: {folder}/ may use {name}/, which is not a folder above it "
                                "in the table")
        order.append(folder)
        uses[folder] = set(allowed)
    return order, uses, problems


def folders_with_code(src):
    return sorted(d.name for d in src.iterdir()
                  if d.is_dir() and any(f.suffix in CODE for f in d.rglob("*") if f.is_file()))


def include_problems(src, order, uses):
    problems = []
    place = {folder: i for i, folder in enumerate(order)}
    for path in sorted(src.rglob("*")):
        if path.suffix not in CODE or path.parent == src:
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in uses:
            continue  # told once, as a folder without a row
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target, header = match.groups()
            where = f"{path.relative_to(src.parent)}:{number}: #include \"{target}/{header}\""
            if target == "support":
                problems.append(f"{where}: the test doubles (tests/support/) are for the tests alone")
            elif target == folder or target not in place and not (src / target).is_dir():
                continue
            elif target not in place:
                problems.append(f"{where}: {target}/ is not in src/README.md's table")
            elif place[target] > place[folder]:
                problems.append(f"{where}: goes up: {target}/ comes after {folder}/ in src/README.md's table")
            elif target not in uses[folder]:
                problems.append(f"{where}: {folder}/ may not use {target}/ (src/README.md: "
                                f"{', '.join(sorted(uses[folder])) or 'nothing'})")
    return problems


def linked_uses(cmake):
    """What each rupora_folder(NAME … USES …) of src/CMakeLists.txt links, its ${VARIABLES} put in."""
    text = re.sub(r"#.*", "", cmake.read_text(encoding="utf-8"))
    variables = {name: words.split() for name, words in re.findall(r"\bset\((\w+)\s+([^)]*)\)", text)}
    linked = {}
    for name, arguments in re.findall(r"\brupora_folder\((\w+)([^)]*)\)", text):
        words = []
        for word in arguments.split():
            variable = re.fullmatch(r"\$\{(\w+)\}", word)
            words += variables.get(variable.group(1), []) if variable else [word]
        linked[name] = set(words[words.index("USES") + 1:]) if "USES" in words else set()
    return linked


def link_problems(cmake, order, uses):
    problems = []
    linked = linked_uses(cmake)
    for folder in order:
        if folder not in linked:
            if uses[folder]:
                problems.append(f"{cmake}: {folder}/ has no rupora_folder({folder} …)")
            continue
        if linked[folder] != uses[folder]:
            extra = ", ".join(sorted(linked[folder] - uses[folder]))
            missing = ", ".join(sorted(uses[folder] - linked[folder]))
            problems.append(f"{cmake}: rupora_folder({folder}) uses otherwise than src/README.md's row"
                            + (f"; links {extra} beyond it" if extra else "")
                            + (f"; leaves out {missing}" if missing else ""))
    for folder_list in sorted(cmake.parent.glob("*/CMakeLists.txt")):
        text = re.sub(r"#.*", "", folder_list.read_text(encoding="utf-8"))
        for umbrella in re.findall(r"\btarget_\w+\((rupora_core|rupora_ui)\b", text):
            problems.append(f"{folder_list}: adds to {umbrella}, which only gathers the folders' libraries: "
                            f"use rupora_{folder_list.parent.name}{'_ui' if umbrella == 'rupora_ui' else ''}")
    for folder in linked:
        if folder not in uses:
            problems.append(f"{cmake}: rupora_folder({folder}) has no row in src/README.md's table")
    return problems


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    src = root / "src"
    order, uses, problems = read_table(src / "README.md")
    present = folders_with_code(src)
    problems += [f"src/{folder}/ holds code but has no row in src/README.md's table"
                 for folder in present if folder not in uses]
    problems += [f"src/README.md's table names {folder}/, which holds no code in src/"
                 for folder in order if folder not in present]
    problems += include_problems(src, order, uses)
    problems += link_problems(src / "CMakeLists.txt", order, uses)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} against the layering of src/README.md")
        return 1
    print(f"{len(order)} folders, every include in src/ as src/README.md's table allows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
