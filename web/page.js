// The page: the program compiled once from the bytes norvale-module.js
// carries (a page opened from disk may not fetch a file beside it), its
// greeting shown as the program writes it, and each question a fresh
// instance with the question and a line feed as standard input. The
// question asked is kept in the fragment (#q=, URL-encoded), so that a link
// asks it again. An ES module like wasi.js; the page runs the two joined
// into one script, with the program's bytes from norvale-module.js.
import { WasiProcess } from "./wasi.js";

const QUESTION_FRAGMENT = "#q=";
const dialogue = document.getElementById("dialogue");
const asking = document.getElementById("asking");
const field = document.getElementById("question");
const encoder = new TextEncoder();
const decoder = new TextDecoder();
const compiled = WebAssembly.compile(moduleBytes());
let runsStarted = 0;

function moduleBytes() {
  const text = atob(NORVALE_MODULE_BASE64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

async function runProgram(input, options) {
  const program = new WasiProcess(input, options);
  const instance = await WebAssembly.instantiate(await compiled, program.imports());
  program.run(instance);
  return decoder.decode(program.output());
}

// What the program writes before it first reads: the greeting and the prompt.
function greeting() {
  return runProgram(new Uint8Array(0), { stopAtFirstRead: true });
}

function answer(question) {
  return runProgram(encoder.encode(question + "\n"));
}

function questionInFragment() {
  if (!location.hash.startsWith(QUESTION_FRAGMENT)) return null;
  try {
    return decodeURIComponent(location.hash.slice(QUESTION_FRAGMENT.length));
  } catch (malformed) {
    return null;  // not UTF-8 percent-encoded: no question
  }
}

// Only the latest run's dialogue is shown, whichever finishes first.
async function show(run) {
  const number = ++runsStarted;
  const text = await run();
  if (number === runsStarted) dialogue.textContent = text;
}

function ask(question) {
  show(() => answer(question)).catch(showFailure);
}

function askFromField(event) {
  event.preventDefault();
  const question = field.value;
  history.replaceState(null, "", QUESTION_FRAGMENT + encodeURIComponent(question));
  ask(question);
  field.focus();
}

function askFromFragment() {
  const question = questionInFragment();
  if (question === null) return;
  field.value = question;
  ask(question);
}

function showFailure(error) {
  dialogue.textContent = "The program could not run in this browser: " + error;
}

asking.addEventListener("submit", askFromField);
window.addEventListener("hashchange", askFromFragment);
if (questionInFragment() === null) {
  show(greeting).catch(showFailure);
} else {
  askFromFragment();
}
