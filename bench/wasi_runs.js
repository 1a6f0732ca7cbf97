#!/usr/bin/env -S node --no-warnings --experimental-wasi-unstable-preview1
// Times runs of one WASI module in one Node process, each a fresh instance
// reading INPUT as its standard input, output to /dev/null: the first run
// is what scripts/wasi-run does (the engine's baseline code until the hot
// functions are optimised), the later ones reuse the optimised code. Run
// times leave out Node's start and the module's compilation, which is
// printed first; less those of a one-line question, they are the reading.
// Usage: bench/wasi_runs.js MODULE.wasm INPUT [RUNS] [ARGUMENT...]
'use strict';
const fs = require('node:fs');
const { WASI } = require('node:wasi');

// As scripts/wasi-run calls WASI: through script functions.
function throughScript(wasiImport) {
  const calls = {};
  for (const [name, call] of Object.entries(wasiImport)) {
    calls[name] = (...args) => call(...args);
  }
  return { wasi_snapshot_preview1: calls };
}

async function main() {
  const [program, input, runs = '5', ...args] = process.argv.slice(2);
  if (!program || !input) {
    process.stderr.write('usage: bench/wasi_runs.js MODULE.wasm INPUT [RUNS] [ARGUMENT...]\n');
    return 2;
  }
  const compileStart = process.hrtime.bigint();
  const module = await WebAssembly.compile(fs.readFileSync(program));
  const milliseconds = (since) => Number(process.hrtime.bigint() - since) / 1e6;
  const compiled = milliseconds(compileStart);
  const output = fs.openSync('/dev/null', 'w');
  const times = [];
  for (let run = 0; run < Number(runs); ++run) {
    const stdin = fs.openSync(input, 'r');
    const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: {}, stdin, stdout: output,
                            returnOnExit: true });
    const instance = await WebAssembly.instantiate(module, throughScript(wasi.wasiImport));
    const start = process.hrtime.bigint();
    wasi.start(instance);
    times.push(milliseconds(start));
    fs.closeSync(stdin);
  }
  process.stdout.write(`compiled in ${compiled.toFixed(1)} ms; runs, ms: ${times.map((t) => t.toFixed(1)).join(' ')}\n`);
  return 0;
}

main().then(
  (status) => { process.exitCode = status; },
  (error) => {
    process.stderr.write(`wasi_runs: ${error.stack || error}\n`);
    process.exitCode = 70;
  });
