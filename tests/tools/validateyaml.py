#!/usr/bin/env python3
"""Checks YAML files against a JSON Schema (draft-07), as an editor that knows YAML schemas
does: exit 0 when every file is valid, 1 after one line per error, 2 when python3's jsonschema
or yaml module is missing."""
import json
import sys

try:
    import jsonschema
    import yaml
except ImportError as missing:
    print(f"missing module: {missing.name}", file=sys.stderr)
    sys.exit(2)

with open(sys.argv[1], encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft7Validator.check_schema(schema)
validator = jsonschema.Draft7Validator(schema)
errors = 0
for path in sys.argv[2:]:
    with open(path, encoding="utf-8") as f:
        # Through JSON, as a YAML language server sees the file: number keys become texts.
        data = json.loads(json.dumps(yaml.safe_load(f)))
    for error in validator.iter_errors(data):
        errors += 1
        where = ".".join(str(p) for p in error.absolute_path)
        print(f"{path}: {where}: {error.message}")
sys.exit(1 if errors else 0)
