// The WASI calls norvale.wasm imports (wasi_snapshot_preview1: fd_close,
// fd_filestat_get, fd_read, fd_seek, fd_write, poll_oneoff, proc_exit), over
// a standard input held in memory and a standard output collected in memory.
// Standard error is not used and is not open.
//
// Standard input is a regular file of the question's bytes, as
// `norvale < question.txt` gives it at a console: the program reads it in
// blocks and sets the offset back past the last byte it used (fd_seek). A
// character device would take one call per byte, which a long question pays
// for in time and nothing else.
//
// An ES module, so that Node loads it as it is; the page gets it joined with
// page.js into one script (packaging/web/assemble_page.py).

const WasiErrno = Object.freeze({ success: 0, badf: 8, inval: 28, notsup: 58, spipe: 70 });
const WasiFiletype = Object.freeze({ characterDevice: 2, regularFile: 4 });
const WasiWhence = Object.freeze({ set: 0, current: 1, end: 2 });
const WasiEventtype = Object.freeze({ clock: 0, fdRead: 1, fdWrite: 2 });
const WASI_FD_READWRITE_HANGUP = 1;
const STANDARD_INPUT = 0;
const STANDARD_OUTPUT = 1;
// Sizes and offsets of the structures the calls fill in, in bytes.
const IOVEC_BYTES = 8;
const IOVEC_LENGTH = 4;
const FILESTAT_BYTES = 64;
const FILESTAT_FILETYPE = 16;
const FILESTAT_NLINK = 24;
const FILESTAT_SIZE = 32;
const SUBSCRIPTION_BYTES = 48;
const SUBSCRIPTION_TYPE = 8;
const SUBSCRIPTION_FD = 16;
const EVENT_BYTES = 32;
const EVENT_ERROR = 8;
const EVENT_TYPE = 10;
const EVENT_NBYTES = 16;
const EVENT_FLAGS = 24;

// Thrown by proc_exit and caught by run(): the program has ended.
class ProgramExit {
  constructor(status) {
    this.status = status;
  }
}

// Thrown by the first read of standard input when only what the program
// writes before it is wanted (its greeting).
class FirstReadReached {}

class WasiProcess {
  // input: the bytes of standard input (a Uint8Array). stopAtFirstRead: end
  // the program where it first reads standard input.
  constructor(input, { stopAtFirstRead = false } = {}) {
    this.input = input;
    this.inputOffset = 0;
    this.outputChunks = [];
    this.openDescriptors = new Set([STANDARD_INPUT, STANDARD_OUTPUT]);
    this.stopAtFirstRead = stopAtFirstRead;
    this.memory = null;
  }

  imports() {
    return {
      wasi_snapshot_preview1: {
        fd_close: (fd) => this.close(fd),
        fd_filestat_get: (fd, statPointer) => this.fileStatus(fd, statPointer),
        fd_read: (fd, iovecs, iovecCount, readPointer) => this.read(fd, iovecs, iovecCount, readPointer),
        fd_seek: (fd, offset, whence, offsetPointer) => this.seek(fd, offset, whence, offsetPointer),
        fd_write: (fd, iovecs, iovecCount, writtenPointer) => this.write(fd, iovecs, iovecCount, writtenPointer),
        poll_oneoff: (subscriptions, events, count, eventCountPointer) =>
          this.poll(subscriptions, events, count, eventCountPointer),
        proc_exit: (status) => {
          throw new ProgramExit(status);
        },
      },
    };
  }

  // Runs the instance's _start; returns its exit status, or null where it
  // was stopped at its first read.
  run(instance) {
    this.memory = instance.exports.memory;
    try {
      instance.exports._start();
      return 0;
    } catch (thrown) {
      if (thrown instanceof ProgramExit) return thrown.status;
      if (thrown instanceof FirstReadReached) return null;
      throw thrown;
    }
  }

  output() {
    const whole = new Uint8Array(this.outputChunks.reduce((size, chunk) => size + chunk.length, 0));
    let offset = 0;
    for (const chunk of this.outputChunks) {
      whole.set(chunk, offset);
      offset += chunk.length;
    }
    return whole;
  }

  // The memory grows while the program runs: its buffer is taken afresh on
  // every call.
  view() {
    return new DataView(this.memory.buffer);
  }

  bytes() {
    return new Uint8Array(this.memory.buffer);
  }

  isOpen(fd, expected) {
    return fd === expected && this.openDescriptors.has(fd);
  }

  close(fd) {
    if (!this.openDescriptors.delete(fd)) return WasiErrno.badf;
    return WasiErrno.success;
  }

  fileStatus(fd, statPointer) {
    const isInput = this.isOpen(fd, STANDARD_INPUT);
    if (!isInput && !this.isOpen(fd, STANDARD_OUTPUT)) return WasiErrno.badf;
    this.bytes().fill(0, statPointer, statPointer + FILESTAT_BYTES);
    const view = this.view();
    view.setUint8(statPointer + FILESTAT_FILETYPE,
                  isInput ? WasiFiletype.regularFile : WasiFiletype.characterDevice);
    view.setBigUint64(statPointer + FILESTAT_NLINK, 1n, true);
    view.setBigUint64(statPointer + FILESTAT_SIZE, BigInt(isInput ? this.input.length : 0), true);
    return WasiErrno.success;
  }

  // The buffers an array of iovecs names: [start, length] in memory.
  buffers(iovecs, iovecCount) {
    const view = this.view();
    const found = [];
    for (let i = 0; i < iovecCount; i++) {
      const iovec = iovecs + i * IOVEC_BYTES;
      found.push([view.getUint32(iovec, true), view.getUint32(iovec + IOVEC_LENGTH, true)]);
    }
    return found;
  }

  read(fd, iovecs, iovecCount, readPointer) {
    if (!this.isOpen(fd, STANDARD_INPUT)) return WasiErrno.badf;
    if (this.stopAtFirstRead) throw new FirstReadReached();
    const memory = this.bytes();
    let read = 0;
    for (const [start, length] of this.buffers(iovecs, iovecCount)) {
      const taken = this.input.subarray(this.inputOffset, this.inputOffset + length);
      memory.set(taken, start);
      this.inputOffset += taken.length;
      read += taken.length;
    }
    this.view().setUint32(readPointer, read, true);
    return WasiErrno.success;
  }

  // offset is an i64, which arrives as a BigInt.
  seek(fd, offset, whence, offsetPointer) {
    if (this.isOpen(fd, STANDARD_OUTPUT)) return WasiErrno.spipe;
    if (!this.isOpen(fd, STANDARD_INPUT)) return WasiErrno.badf;
    const bases = {
      [WasiWhence.set]: 0,
      [WasiWhence.current]: this.inputOffset,
      [WasiWhence.end]: this.input.length,
    };
    if (!(whence in bases)) return WasiErrno.inval;
    const target = BigInt(bases[whence]) + offset;
    if (target < 0n) return WasiErrno.inval;
    this.inputOffset = Number(target);
    this.view().setBigUint64(offsetPointer, target, true);
    return WasiErrno.success;
  }

  write(fd, iovecs, iovecCount, writtenPointer) {
    if (!this.isOpen(fd, STANDARD_OUTPUT)) return WasiErrno.badf;
    const memory = this.bytes();
    let written = 0;
    for (const [start, length] of this.buffers(iovecs, iovecCount)) {
      this.outputChunks.push(memory.slice(start, start + length));
      written += length;
    }
    this.view().setUint32(writtenPointer, written, true);
    return WasiErrno.success;
  }

  // Memory is always ready: every descriptor subscription is answered at
  // once. Nothing here can wait for a clock.
  poll(subscriptions, events, count, eventCountPointer) {
    if (count === 0) return WasiErrno.inval;
    this.bytes().fill(0, events, events + count * EVENT_BYTES);
    const view = this.view();
    for (let i = 0; i < count; i++) {
      this.answer(view, subscriptions + i * SUBSCRIPTION_BYTES, events + i * EVENT_BYTES);
    }
    view.setUint32(eventCountPointer, count, true);
    return WasiErrno.success;
  }

  // One subscription's event: its userdata and type, the error, and for
  // standard input the bytes left and whether they are all read.
  answer(view, subscription, event) {
    const type = view.getUint8(subscription + SUBSCRIPTION_TYPE);
    const fd = view.getUint32(subscription + SUBSCRIPTION_FD, true);
    view.setBigUint64(event, view.getBigUint64(subscription, true), true);
    view.setUint8(event + EVENT_TYPE, type);
    let error = WasiErrno.badf;
    if (type === WasiEventtype.clock) error = WasiErrno.notsup;
    if (type === WasiEventtype.fdWrite && this.isOpen(fd, STANDARD_OUTPUT)) error = WasiErrno.success;
    if (type === WasiEventtype.fdRead && this.isOpen(fd, STANDARD_INPUT)) {
      const left = Math.max(this.input.length - this.inputOffset, 0);
      view.setBigUint64(event + EVENT_NBYTES, BigInt(left), true);
      if (left === 0) view.setUint16(event + EVENT_FLAGS, WASI_FD_READWRITE_HANGUP, true);
      error = WasiErrno.success;
    }
    view.setUint16(event + EVENT_ERROR, error, true);
  }
}

export { WasiProcess };
