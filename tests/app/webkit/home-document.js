// The bare origin answers with the home document, fully loaded.
return document.title === "Velmora Typing Tutor" &&
  document.readyState === "complete" &&
  location.href === "velmora://localhost/"
  ? true
  : { title: document.title, readyState: document.readyState, href: location.href };
