// What the scheme handler's answers look like to the page: status, the two
// headers, no policy header, and the fallbacks of the resolution chain.
const origin = "velmora://localhost";
const expectations = [
  ["/learn/?x=1#top", "text/html"],
  ["/learn", "text/html"],
  ["/englishtopwo.json", "application/json"],
  ["/no/such/screen/", "text/html"],
];
const problems = [];
for (const [path, type] of expectations) {
  const response = await fetch(path);
  const headers = Object.fromEntries(response.headers.entries());
  if (response.status !== 200) problems.push(`${path}: status ${response.status}`);
  if (headers["content-type"] !== type) problems.push(`${path}: type ${headers["content-type"]}`);
  if (headers["access-control-allow-origin"] !== origin) {
    problems.push(`${path}: allow-origin ${headers["access-control-allow-origin"]}`);
  }
  if ("content-security-policy" in headers) problems.push(`${path}: has a policy header`);
}
const home = await (await fetch("/")).text();
const missing = await (await fetch("/no/such/screen/")).text();
if (home !== missing) problems.push("a missing path does not answer with the home document");
return problems.length === 0 ? true : problems;
