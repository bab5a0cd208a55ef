// Appended to the module's JavaScript (--post-js): the in-memory file system
// gives a file that outgrows its array a new one twice as large, where it
// would otherwise grow files beyond 1 MiB by an eighth. The report and plot
// file of a large analysis reach tens of megabytes, written in pieces of
// 128 KiB: growing by an eighth copied each of them some thirty times over.
// A file holds at most twice its length; the files are read whole after the
// run and the next run truncates them.
MEMFS.expandFileStorage = function (node, newCapacity) {
  const previous = node.contents ? node.contents.length : 0;
  if (previous >= newCapacity) return;
  newCapacity = Math.max(newCapacity, previous * 2, 256);
  const old = node.contents;
  node.contents = new Uint8Array(newCapacity);
  if (node.usedBytes > 0) node.contents.set(old.subarray(0, node.usedBytes), 0);
};
