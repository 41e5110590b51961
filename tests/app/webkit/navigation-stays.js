// Every way out of the application origin is refused. Each attempt gets its
// own pause, so one refused navigation cannot hide another; were one allowed,
// this page would be gone and the script would never return.
const pause = () => new Promise((resolve) => setTimeout(resolve, 500));
const link = (href, target) => {
  const a = document.createElement("a");
  a.href = href;
  if (target) a.target = target;
  document.body.append(a);
  a.click();
  a.remove();
};
const attempts = {
  link: () => link("https://example.com/"),
  linkToNewWindow: () => link("velmora://localhost/learn/", "_blank"),
  fileUrl: () => location.assign("file:///etc/hostname"),
  aboutBlank: () => (location.href = "about:blank"),
  dataUrl: () => (location.href = "data:text/html,elsewhere"),
  windowOpen: () => window.open("https://example.com/"),
};
const moved = [];
for (const [name, attempt] of Object.entries(attempts)) {
  attempt();
  await pause();
  if (location.href !== "velmora://localhost/") moved.push(`${name}: ${location.href}`);
}
return moved.length === 0 ? true : moved;
