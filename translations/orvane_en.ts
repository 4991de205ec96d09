<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AllEditor</name>
    <message>
        <source>Tout</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Divers 1</source>
        <translation>Miscellaneous 1</translation>
    </message>
    <message>
        <source>Divers 2</source>
        <translation>Miscellaneous 2</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Données field</source>
        <translation>Field data</translation>
    </message>
    <message>
        <source>Chocobo World</source>
        <translation>Chocobo World</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>le fichier ne peut pas être lu</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>le fichier dépasse la place réservée aux copies (%1 octets)</source>
        <translation>the file is larger than the space kept for copies (%1 bytes)</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut pas être créé</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
    <message>
        <source>la copie ne peut pas être écrite dans %1</source>
        <translation>the copy cannot be written in %1</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>Fichier introuvable.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>C&apos;est un dossier : un fichier est attendu ici.</source>
        <translation>This is a folder: a file is expected here.</translation>
    </message>
    <message>
        <source>Fichier illisible.</source>
        <translation>Unreadable file.</translation>
    </message>
    <message>
        <source>utilisé</source>
        <translation>used</translation>
    </message>
    <message>
        <source>suite</source>
        <translation>linked</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>free</translation>
    </message>
    <message>
        <source>effacé</source>
        <translation>deleted</translation>
    </message>
    <message>
        <source>invalide</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>valide</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Format : %1, signature : %2</source>
        <translation>Format: %1, signature: %2</translation>
    </message>
    <message>
        <source>Avertissement : %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>État</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Blocs</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>%1, NV %2, disque %3, %4 gils, %5:%6, équipe : %7, somme de contrôle %8</source>
        <translation>%1, LV %2, disc %3, %4 gil, %5:%6, party: %7, checksum %8</translation>
    </message>
    <message>
        <source>correcte</source>
        <translation>right</translation>
    </message>
    <message>
        <source>incorrecte</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Examine, convertit, extrait, insère et vérifie des sauvegardes de Final Fantasy VIII.

Commandes :
  info FICHIER... [--json]
  convert ENTRÉE SORTIE [--slots N,M...] [--comment TEXTE] [--region E|U|I]
  extract ENTRÉE SLOT SORTIE [--region E|U|I]
  insert CARTE SAUVEGARDE [--slot N] [--region E|U|I]
  verify FICHIER...

Les slots sont comptés à partir de 0.</source>
        <translation>Inspects, converts, extracts, inserts and verifies Final Fantasy VIII saves.

Commands:
  info FILE... [--json]
  convert IN OUT [--slots N,M...] [--comment TEXT] [--region E|U|I]
  extract IN SLOT OUT [--region E|U|I]
  insert CARD SAVEFILE [--slot N] [--region E|U|I]
  verify FILE...

Slots are counted from 0.</translation>
    </message>
    <message>
        <source>info : un objet JSON par fichier.</source>
        <translation>info: one JSON object per file.</translation>
    </message>
    <message>
        <source>convert : les slots à écrire.</source>
        <translation>convert: the slots to write.</translation>
    </message>
    <message>
        <source>Le commentaire d&apos;une carte GME écrite.</source>
        <translation>The comment of a GME card written.</translation>
    </message>
    <message>
        <source>La région des sauvegardes PC placées sur une carte ou dans un PSV.</source>
        <translation>The region of PC saves placed on a card or in a PSV.</translation>
    </message>
    <message>
        <source>insert : le premier bloc de la carte à occuper.</source>
        <translation>insert: the first block of the card to take.</translation>
    </message>
    <message>
        <source>info, convert, extract, insert ou verify</source>
        <translation>info, convert, extract, insert or verify</translation>
    </message>
    <message>
        <source>Aucune commande : voyez orvane-cli --help.</source>
        <translation>No command: see orvane-cli --help.</translation>
    </message>
    <message>
        <source>L&apos;option --%1 ne s&apos;applique pas à la commande %2.</source>
        <translation>The option --%1 does not apply to the command %2.</translation>
    </message>
    <message>
        <source>La région est E, U ou I.</source>
        <translation>The region is E, U or I.</translation>
    </message>
    <message>
        <source>La commande %1 attend au moins un fichier.</source>
        <translation>The command %1 expects at least one file.</translation>
    </message>
    <message>
        <source>La commande convert attend une entrée et une sortie.</source>
        <translation>The command convert expects an input and an output.</translation>
    </message>
    <message>
        <source>Les slots sont des nombres séparés par des virgules.</source>
        <translation>Slots are numbers separated by commas.</translation>
    </message>
    <message>
        <source>La commande extract attend une entrée, un numéro de slot et une sortie.</source>
        <translation>The command extract expects an input, a slot number and an output.</translation>
    </message>
    <message>
        <source>La commande insert attend une carte et une sauvegarde.</source>
        <translation>The command insert expects a card and a save.</translation>
    </message>
    <message>
        <source>Le bloc de --slot va de 0 à 14.</source>
        <translation>The block of --slot goes from 0 to 14.</translation>
    </message>
    <message>
        <source>Commande inconnue : %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>Fichier de type inconnu</source>
        <translation>Unknown file type</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas de slot %1.</source>
        <translation>The file has no slot %1.</translation>
    </message>
    <message>
        <source>Le slot %1 ne contient pas de sauvegarde de Final Fantasy VIII.</source>
        <translation>Slot %1 holds no Final Fantasy VIII save.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde de Final Fantasy VIII à écrire.</source>
        <translation>No Final Fantasy VIII save to write.</translation>
    </message>
    <message>
        <source>Un fichier %1 ne contient qu&apos;une sauvegarde : choisissez un seul slot avec --slots.</source>
        <translation>A %1 file holds one save: choose a single slot with --slots.</translation>
    </message>
    <message>
        <source>Une sauvegarde PC n&apos;a pas de région : donnez --region E, U ou I.</source>
        <translation>A PC save has no region: give --region E, U or I.</translation>
    </message>
    <message>
        <source>Échec de la sauvegarde.</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <source>extract écrit une seule sauvegarde : un fichier .psv, .mcs, .psx (.mcb, .mcx, .pda), .raw ou une sauvegarde PC (un nom sans extension).</source>
        <translation>extract writes a single save: a .psv, .mcs, .psx (.mcb, .mcx, .pda) or .raw file, or a PC save (a name without extension).</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une sauvegarde seule (un fichier PSV, MCS, Action Replay, une sauvegarde brute ou une sauvegarde PC).</source>
        <translation>This is not a single save (a PSV, MCS or Action Replay file, a raw save or a PC save).</translation>
    </message>
    <message>
        <source>Fichier invalide</source>
        <translation>Invalid file</translation>
    </message>
    <message>
        <source>la signature ne correspond pas au contenu.</source>
        <translation>the signature does not match the contents.</translation>
    </message>
    <message>
        <source>slot %1 : la somme de contrôle est incorrecte.</source>
        <translation>slot %1: the checksum is wrong.</translation>
    </message>
    <message>
        <source>%1 : correct</source>
        <translation>%1: right</translation>
    </message>
    <message>
        <source>commande</source>
        <translation>command</translation>
    </message>
    <message>
        <source>convert, extract, insert : ne garde pas de copie du fichier remplacé (sinon gardée dans %1).</source>
        <translation>convert, extract, insert: keep no copy of the file replaced (otherwise kept in %1).</translation>
    </message>
    <message>
        <source>aucune copie de l&apos;ancien fichier n&apos;a pu être gardée (%1) : rien n&apos;est écrit ; --no-backup écrit sans copie.</source>
        <translation>no copy of the old file could be kept (%1): nothing written; --no-backup writes without a copy.</translation>
    </message>
</context>
<context>
    <name>ConfigEditor</name>
    <message>
        <source>Fuite</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Fuite/Changer vision</source>
        <translation>Escape/View</translation>
    </message>
    <message>
        <source>Écran cible</source>
        <translation>Target window</translation>
    </message>
    <message>
        <source>Gâchette</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Marcher/Annuler</source>
        <translation>Walk/Cancel</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Parler/Confirmer</source>
        <translation>Talk/Confirm</translation>
    </message>
    <message>
        <source>Parler/Jeu de cartes</source>
        <translation>Talk/Card game</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Son</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Stéréo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Pointeur</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initial</translation>
    </message>
    <message>
        <source>Mémoire</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Jauge ATB</source>
        <translation>ATB</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Attente</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>1 fois</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Toujours</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Inconnu 1</source>
        <translation>Unknown 1</translation>
    </message>
    <message>
        <source>Inconnu 2</source>
        <translation>Unknown 2</translation>
    </message>
    <message>
        <source>Déplacement caméra :</source>
        <translation>Camera movement:</translation>
    </message>
    <message>
        <source>Vitesse combat :</source>
        <translation>Battle speed:</translation>
    </message>
    <message>
        <source>Message combat :</source>
        <translation>Battle message:</translation>
    </message>
    <message>
        <source>Message excursion :</source>
        <translation>Field message:</translation>
    </message>
    <message>
        <source>Entrée Analogique/Volume :</source>
        <translation>Analog input/Volume:</translation>
    </message>
    <message>
        <source>Touches personnalisées</source>
        <translation>Custom keys</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Inverser</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Joystick gauche : Véhicule avt/arr | Joystick droit : marcher</source>
        <translation>Left stick: vehicle forward/back | Right stick: walk</translation>
    </message>
    <message>
        <source>Joystick gauche : marcher | Joystick droit : Véhicule avt/arr</source>
        <translation>Left stick: walk | Right stick: vehicle forward/back</translation>
    </message>
</context>
<context>
    <name>DiversEditor</name>
    <message>
        <source>Lieux/Mine de souffre</source>
        <translation>Places/Fire Cavern</translation>
    </message>
    <message>
        <source>Lieux/Dollet</source>
        <translation>Places/Dollet</translation>
    </message>
    <message>
        <source>Lieux/Timber</source>
        <translation>Places/Timber</translation>
    </message>
    <message>
        <source>Lieux/Chaîne TV Timber</source>
        <translation>Places/Timber TV Station</translation>
    </message>
    <message>
        <source>Lieux/Galbadia</source>
        <translation>Places/Galbadia</translation>
    </message>
    <message>
        <source>Lieux/Tombe du roi inconnu</source>
        <translation>Places/Tomb of the Unknown King</translation>
    </message>
    <message>
        <source>Lieux/Winhill</source>
        <translation>Places/Winhill</translation>
    </message>
    <message>
        <source>Lieux/Prison du désert</source>
        <translation>Places/D-District Prison</translation>
    </message>
    <message>
        <source>Lieux/Base des missiles</source>
        <translation>Places/Missile Base</translation>
    </message>
    <message>
        <source>Lieux/Aqueduc d&apos;Horizon</source>
        <translation>Places/Horizon Bridge</translation>
    </message>
    <message>
        <source>Lieux/Horizon</source>
        <translation>Places/Fisherman&apos;s Horizon</translation>
    </message>
    <message>
        <source>Lieux/Trabia</source>
        <translation>Places/Trabia</translation>
    </message>
    <message>
        <source>Lieux/Esthar(1)</source>
        <translation>Places/Esthar(1)</translation>
    </message>
    <message>
        <source>Lieux/Esthar(2)</source>
        <translation>Places/Esthar(2)</translation>
    </message>
    <message>
        <source>Lieux/Esthar(3)</source>
        <translation>Places/Esthar(3)</translation>
    </message>
    <message>
        <source>Lieux/Station balnéaire</source>
        <translation>Places/Seaside resort</translation>
    </message>
    <message>
        <source>Lieux/Salt Lake</source>
        <translation>Places/Great Salt Lake</translation>
    </message>
    <message>
        <source>Lieux/Lune</source>
        <translation>Places/Moon</translation>
    </message>
    <message>
        <source>Lieux/Labo de Deep Sea</source>
        <translation>Places/Deep Sea Research Center</translation>
    </message>
    <message>
        <source>Lieux/Fouilles de Deep Sea</source>
        <translation>Places/Deep Sea Deposit</translation>
    </message>
    <message>
        <source>Termes/Compression Temporelle</source>
        <translation>Terms/Time Compression</translation>
    </message>
    <message>
        <source>Termes/Origine de la BGU</source>
        <translation>Terms/Origin of Garden</translation>
    </message>
    <message>
        <source>Termes/Ondes hertziennes(1)</source>
        <translation>Terms/Radio waves(1)</translation>
    </message>
    <message>
        <source>Termes/Ondes hertziennes(2)</source>
        <translation>Terms/Radio waves(2)</translation>
    </message>
    <message>
        <source>Termes/Larme sélénite</source>
        <translation>Terms/Lunar Cry</translation>
    </message>
    <message>
        <source>Termes/Centra</source>
        <translation>Terms/Centra</translation>
    </message>
    <message>
        <source>Termes/Compteur Geyser</source>
        <translation>Terms/Odine Bangle</translation>
    </message>
    <message>
        <source>Termes/Mages et sorcières</source>
        <translation>Terms/Sorceresses</translation>
    </message>
    <message>
        <source>Termes/Pouvoirs magiques</source>
        <translation>Terms/Para-Magic</translation>
    </message>
    <message>
        <source>Termes/Monolithe</source>
        <translation>Terms/Monolith</translation>
    </message>
    <message>
        <source>Termes/Lunatic Pandora</source>
        <translation>Terms/Lunatic Pandora</translation>
    </message>
    <message>
        <source>Termes/Tears Point</source>
        <translation>Terms/Tears&apos; Point</translation>
    </message>
    <message>
        <source>Termes/Sanctuaire d&apos;Adel</source>
        <translation>Terms/Adel&apos;s Tomb</translation>
    </message>
    <message>
        <source>Termes/L&apos;Hydre</source>
        <translation>Terms/Ragnarok</translation>
    </message>
    <message>
        <source>Termes/Niveau MD</source>
        <translation>Terms/MD Level</translation>
    </message>
    <message>
        <source>Termes/Refuge de Centra</source>
        <translation>Terms/Centra Shelter</translation>
    </message>
    <message>
        <source>Termes/Timber Maniacs</source>
        <translation>Terms/Timber Maniacs</translation>
    </message>
    <message>
        <source>Termes/Eyes On Me</source>
        <translation>Terms/Eyes On Me</translation>
    </message>
    <message>
        <source>Personnages/Dr. Geyser</source>
        <translation>Characters/Dr. Odine</translation>
    </message>
    <message>
        <source>Personnages/Seeds Blancs</source>
        <translation>Characters/White SeeDs</translation>
    </message>
    <message>
        <source>Personnages/Moomba</source>
        <translation>Characters/Moomba</translation>
    </message>
    <message>
        <source>Personnages/Tribu Shumi</source>
        <translation>Characters/Shumi Tribe</translation>
    </message>
    <message>
        <source>Personnages/Chocobo</source>
        <translation>Characters/Chocobo</translation>
    </message>
    <message>
        <source>Personnages/Maire Dobe</source>
        <translation>Characters/Mayor Dobe</translation>
    </message>
    <message>
        <source>Zell</source>
        <translation>Zell</translation>
    </message>
    <message>
        <source>Quistis</source>
        <translation>Quistis</translation>
    </message>
    <message>
        <source>Seifer</source>
        <translation>Seifer</translation>
    </message>
    <message>
        <source>Selphie</source>
        <translation>Selphie</translation>
    </message>
    <message>
        <source>Linoa</source>
        <translation>Rinoa</translation>
    </message>
    <message>
        <source>Irvine</source>
        <translation>Irvine</translation>
    </message>
    <message>
        <source>Edea</source>
        <translation>Edea</translation>
    </message>
    <message>
        <source>Laguna</source>
        <translation>Laguna</translation>
    </message>
    <message>
        <source>Kiros</source>
        <translation>Kiros</translation>
    </message>
    <message>
        <source>Ward</source>
        <translation>Ward</translation>
    </message>
    <message>
        <source>Linoa 2 (Canonisation)</source>
        <translation>Rinoa 2 (Angel Wing)</translation>
    </message>
    <message>
        <source>Termes/Réincarnation occulte</source>
        <translation>Terms/Occult reincarnation</translation>
    </message>
    <message>
        <source>Rapport de combat</source>
        <translation>Battle Report</translation>
    </message>
    <message>
        <source>Rapport Perso</source>
        <translation>Character Report</translation>
    </message>
    <message>
        <source>Rapport G-Force</source>
        <translation>GF Report</translation>
    </message>
    <message>
        <source>Actions/Association G-Force (inutilisé)</source>
        <translation>Actions/GF junction (unused)</translation>
    </message>
    <message>
        <source>Actions/Association magique</source>
        <translation>Actions/Magic junction</translation>
    </message>
    <message>
        <source>Actions/Association élémentale</source>
        <translation>Actions/Elemental junction</translation>
    </message>
    <message>
        <source>Actions/Association mentale</source>
        <translation>Actions/Status junction</translation>
    </message>
    <message>
        <source>Actions/Tutorial G-Forces</source>
        <translation>Actions/GF tutorial</translation>
    </message>
    <message>
        <source>Actions/Écran situation Squall</source>
        <translation>Actions/Squall status screen</translation>
    </message>
    <message>
        <source>Actions/Écran situation Zell</source>
        <translation>Actions/Zell status screen</translation>
    </message>
    <message>
        <source>Actions/Écran situation Linoa</source>
        <translation>Actions/Rinoa status screen</translation>
    </message>
    <message>
        <source>Actions/Intervertir</source>
        <translation>Actions/Switch</translation>
    </message>
    <message>
        <source>Minimog</source>
        <translation>MiniMog</translation>
    </message>
    <message>
        <source>Rapport G-Force/Golgotha</source>
        <translation>GF Report/Quezacotl</translation>
    </message>
    <message>
        <source>Rapport G-Force/Shiva</source>
        <translation>GF Report/Shiva</translation>
    </message>
    <message>
        <source>Rapport G-Force/Ifrit</source>
        <translation>GF Report/Ifrit</translation>
    </message>
    <message>
        <source>Rapport G-Force/Ondine</source>
        <translation>GF Report/Siren</translation>
    </message>
    <message>
        <source>Rapport G-Force/Taurus</source>
        <translation>GF Report/Brothers</translation>
    </message>
    <message>
        <source>Rapport G-Force/Nosferatu</source>
        <translation>GF Report/Diablos</translation>
    </message>
    <message>
        <source>Rapport G-Force/Ahuri</source>
        <translation>GF Report/Carbuncle</translation>
    </message>
    <message>
        <source>Rapport G-Force/Leviathan</source>
        <translation>GF Report/Leviathan</translation>
    </message>
    <message>
        <source>Rapport G-Force/Zéphyr</source>
        <translation>GF Report/Pandemona</translation>
    </message>
    <message>
        <source>Rapport G-Force/Cerberus</source>
        <translation>GF Report/Cerberus</translation>
    </message>
    <message>
        <source>Rapport G-Force/Alexander</source>
        <translation>GF Report/Alexander</translation>
    </message>
    <message>
        <source>Rapport G-Force/Helltrain</source>
        <translation>GF Report/Doomtrain</translation>
    </message>
    <message>
        <source>Rapport G-Force/Bahamut</source>
        <translation>GF Report/Bahamut</translation>
    </message>
    <message>
        <source>Rapport G-Force/Pampa</source>
        <translation>GF Report/Cactuar</translation>
    </message>
    <message>
        <source>Rapport G-Force/Tomberry</source>
        <translation>GF Report/Tonberry</translation>
    </message>
    <message>
        <source>Rapport G-Force/Orbital</source>
        <translation>GF Report/Eden</translation>
    </message>
    <message>
        <source>Créa-Mgi-Cél</source>
        <translation>T Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Cél 2</source>
        <translation>T Mag-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Gla</source>
        <translation>I Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Gla 2</source>
        <translation>I Mag-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Inc</source>
        <translation>F Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Inc 2</source>
        <translation>F Mag-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Méd</source>
        <translation>L Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Méd 2</source>
        <translation>L Mag-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Temp</source>
        <translation>Time Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Temp 2</source>
        <translation>Time Mag-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Mtl</source>
        <translation>ST Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Mtl 2</source>
        <translation>ST Mag-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Pro</source>
        <translation>Supt Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Pro 2</source>
        <translation>Supt Mag-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Tab</source>
        <translation>Forbid Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Tab 2</source>
        <translation>Forbid Mag-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Thér</source>
        <translation>Recov Med-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Thér 2</source>
        <translation>Recov Med-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Ana</source>
        <translation>ST Med-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Ana 2</source>
        <translation>ST Med-RF 2</translation>
    </message>
    <message>
        <source>Créa-balles</source>
        <translation>Ammo-RF</translation>
    </message>
    <message>
        <source>Créa-balles 2</source>
        <translation>Ammo-RF 2</translation>
    </message>
    <message>
        <source>Créa-outils</source>
        <translation>Tool-RF</translation>
    </message>
    <message>
        <source>Créa-outils 2</source>
        <translation>Tool-RF 2</translation>
    </message>
    <message>
        <source>Créa-Thér-Tab</source>
        <translation>Forbid Med-RF</translation>
    </message>
    <message>
        <source>Créa-Thér-Tab 2</source>
        <translation>Forbid Med-RF 2</translation>
    </message>
    <message>
        <source>Créa-Thér-GF</source>
        <translation>GFRecov Med-RF</translation>
    </message>
    <message>
        <source>Créa-Thér-GF 2</source>
        <translation>GFRecov Med-RF 2</translation>
    </message>
    <message>
        <source>Créa-Capa-GF</source>
        <translation>GFAbl Med-RF</translation>
    </message>
    <message>
        <source>Créa-Capa-GF 2</source>
        <translation>GFAbl Med-RF 2</translation>
    </message>
    <message>
        <source>Créa-Mgi-Plus</source>
        <translation>Mid Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Plus 2</source>
        <translation>Mid Mag-RF 2</translation>
    </message>
    <message>
        <source>Thér-Niv +</source>
        <translation>Med LV Up</translation>
    </message>
    <message>
        <source>Thér-Niv + 2</source>
        <translation>Med LV Up 2</translation>
    </message>
    <message>
        <source>Freud</source>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>Créa-Mgi-Max</source>
        <translation>High Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Max 2</source>
        <translation>High Mag-RF 2</translation>
    </message>
    <message>
        <source>Diplôme Minotaure</source>
        <translation>Minotaur diploma</translation>
    </message>
    <message>
        <source>Divers</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Tutoriel</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Équipe</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Menus :</source>
        <translation>Menus:</translation>
    </message>
    <message>
        <source>À l&apos;écran :</source>
        <translation>On screen:</translation>
    </message>
    <message>
        <source>Seule l&apos;équipe principale est visible (rêve avec Laguna)</source>
        <translation>Only the main party is visible (dream with Laguna)</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Temps :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Argent :</source>
        <translation>Gil:</translation>
    </message>
    <message>
        <source>Niveau Seed :</source>
        <translation>SeeD rank:</translation>
    </message>
    <message>
        <source>EXP Seed :</source>
        <translation>SeeD EXP:</translation>
    </message>
    <message>
        <source>Niveau test Seed :</source>
        <translation>SeeD test level:</translation>
    </message>
    <message>
        <source>Nombre de pas :</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>Combats gagnés :</source>
        <translation>Battles won:</translation>
    </message>
    <message>
        <source>Combats fuis :</source>
        <translation>Battles escaped:</translation>
    </message>
    <message>
        <source>Compte à rebours :</source>
        <translation>Countdown:</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Inconnu 1 :</source>
        <translation>Unknown 1:</translation>
    </message>
    <message>
        <source>Inconnu 2 :</source>
        <translation>Unknown 2:</translation>
    </message>
    <message>
        <source>Inconnu 3 :</source>
        <translation>Unknown 3:</translation>
    </message>
    <message>
        <source>Inconnu 4 :</source>
        <translation>Unknown 4:</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Sélectionner tout</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Personnages/Hyne</source>
        <translation>Characters/Hyne</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Modification</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>G-Forces</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>Personnages</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Triple Triad</source>
        <translation>Triple Triad</translation>
    </message>
    <message>
        <source>Chocobo World</source>
        <translation>Chocobo World</translation>
    </message>
    <message>
        <source>Divers</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>HexaEdit</source>
        <translation>Hex editor</translation>
    </message>
    <message>
        <source>&amp;Sauver</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <comment>undo</comment>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>FilePromptDialogs</name>
    <message>
        <source>Carte existante</source>
        <translation>Existing card</translation>
    </message>
    <message>
        <source>Ajouter à cette carte</source>
        <translation>Add to this card</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Copie impossible</source>
        <translation>No copy possible</translation>
    </message>
    <message>
        <source>Aucune copie de « %1 » n&apos;a pu être gardée avant de le remplacer : %2.
Le remplacer quand même, sans copie ?</source>
        <translation>No copy of “%1” could be kept before replacing it: %2.
Replace it anyway, without a copy?</translation>
    </message>
    <message>
        <source>Remplacer sans copie</source>
        <translation>Replace without a copy</translation>
    </message>
</context>
<context>
    <name>GfEditor</name>
    <message>
        <source>Disponible</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>HP actuels :</source>
        <translation>Current HP:</translation>
    </message>
    <message>
        <source>Inconnu :</source>
        <translation>Unknown:</translation>
    </message>
    <message>
        <source>Niveau :</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>EXP :</source>
        <translation>EXP:</translation>
    </message>
    <message>
        <source>Tués :</source>
        <translation>Kills:</translation>
    </message>
    <message>
        <source>Mort :</source>
        <translation>KOs:</translation>
    </message>
    <message>
        <source>Capacités</source>
        <translation>Abilities</translation>
    </message>
    <message>
        <source>PDC</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Appris</source>
        <translation>Learned</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Oublier</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Apprendre</source>
        <translation>Set as learning</translation>
    </message>
    <message>
        <source>Capacités oubliées</source>
        <translation>Forgotten abilities</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Divers</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Odin</source>
        <translation>Odin</translation>
    </message>
    <message>
        <source>Gilgamesh</source>
        <translation>Gilgamesh</translation>
    </message>
    <message>
        <source>Phénix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source> :</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Tomberry tués :</source>
        <translation>Tonberries killed:</translation>
    </message>
    <message>
        <source>Tomberry Sr vaincus :</source>
        <translation>Tonberry King defeated:</translation>
    </message>
    <message>
        <source>Acquis!</source>
        <translation>Learned!</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Modifier PDC</source>
        <translation>Change AP</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Apprendre %1</source>
        <translation>Learn %1</translation>
    </message>
    <message>
        <source>Oublier %1</source>
        <translation>Forget %1</translation>
    </message>
    <message>
        <source>Rétablir %1</source>
        <translation>Restore %1</translation>
    </message>
    <message>
        <source>PDC de %1</source>
        <translation>AP of %1</translation>
    </message>
    <message>
        <source>En apprentissage : %1</source>
        <translation>Learning: %1</translation>
    </message>
    <message>
        <source>Donner à la GF une capacité hors de sa liste</source>
        <translation>Give the GF an ability outside its own list</translation>
    </message>
    <message>
        <source>Oublier la capacité choisie, ou la supprimer si elle est hors de la liste</source>
        <translation>Forget the chosen ability, or remove it when it is outside the GF&apos;s list</translation>
    </message>
    <message>
        <source>Modifier les PDC de la capacité choisie</source>
        <translation>Change the chosen ability&apos;s AP</translation>
    </message>
    <message>
        <source>Faire de la capacité choisie celle que la GF apprend</source>
        <translation>Make the chosen ability the one the GF is learning</translation>
    </message>
    <message>
        <source>Rendre à la GF la capacité oubliée choisie</source>
        <translation>Give the chosen forgotten ability back to the GF</translation>
    </message>
</context>
<context>
    <name>HeaderDialog</name>
    <message>
        <source>Propriétés</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Memory card header</source>
        <translation>Memory card header</translation>
    </message>
    <message>
        <source>Existe :</source>
        <translation>Exists:</translation>
    </message>
    <message>
        <source>Japon</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Amérique</source>
        <translation>America</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Invalide</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>Identifier:</translation>
    </message>
    <message>
        <source>Région :</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Slot header</source>
        <translation>Slot header</translation>
    </message>
    <message>
        <source>Icône additionnel :</source>
        <translation>Extra icon:</translation>
    </message>
    <message>
        <source>Blocs utilisés :</source>
        <translation>Blocks used:</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Icône :</source>
        <translation>Icon:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Image PNG (*.png);;Image JPG (*.jpg *.jpeg);;Image BMP (*.bmp)</source>
        <translation>PNG image (*.png);;JPG image (*.jpg *.jpeg);;BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Format incorrect.</source>
        <translation>Wrong format.</translation>
    </message>
    <message>
        <source>Exporter l&apos;icône en image (PNG, JPG ou BMP)</source>
        <translation>Export the icon as an image (PNG, JPG or BMP)</translation>
    </message>
    <message>
        <source>Exporter l&apos;icône additionnel en image (PNG, JPG ou BMP)</source>
        <translation>Export the additional icon as an image (PNG, JPG or BMP)</translation>
    </message>
</context>
<context>
    <name>HexView</name>
    <message>
        <source>Le presse-papiers ne contient pas d&apos;octets en hexadécimal.</source>
        <translation>The clipboard holds no hexadecimal bytes.</translation>
    </message>
    <message>
        <source>Le presse-papiers contient des caractères que cette colonne ne montre pas.</source>
        <translation>The clipboard holds characters that this column does not show.</translation>
    </message>
    <message>
        <source>Coller en 0x%1</source>
        <translation>Paste at 0x%1</translation>
    </message>
    <message>
        <source>%1 octets collés sur %2 : la zone s&apos;arrête là.</source>
        <translation>%1 of %2 bytes pasted: the area ends there.</translation>
    </message>
    <message>
        <source>Aller à</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Position dans la zone, en hexadécimal (0x1A) ou en décimal (26) :</source>
        <translation>Position in the area, in hexadecimal (0x1A) or decimal (26):</translation>
    </message>
    <message>
        <source>Pas de position %1 dans la zone, qui a %2 octets.</source>
        <translation>No position %1 in the area, which has %2 bytes.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Octets en hexadécimal (1B 00 FF) ou texte (entre guillemets s&apos;il se lit en hexadécimal) :</source>
        <translation>Hexadecimal bytes (1B 00 FF) or text (in quotes if it reads as hexadecimal):</translation>
    </message>
    <message>
        <source>Rien à rechercher dans « %1 ».</source>
        <translation>Nothing to find in “%1”.</translation>
    </message>
    <message>
        <source>Introuvable : %1</source>
        <translation>Not found: %1</translation>
    </message>
    <message>
        <source>Zone %1 · état du jeu %2 · bloc de 8 Kio %3</source>
        <translation>Area %1 · game state %2 · 8 KiB block %3</translation>
    </message>
    <message>
        <source>Zone %1 · bloc de 8 Kio %2</source>
        <translation>Area %1 · 8 KiB block %2</translation>
    </message>
    <message>
        <source>%1 · 8 bits : %2 · 16 bits : %3 · 32 bits : %4</source>
        <translation>%1 · 8 bits: %2 · 16 bits: %3 · 32 bits: %4</translation>
    </message>
    <message>
        <source> · sélection : %1 octets</source>
        <translation> · selection: %1 bytes</translation>
    </message>
</context>
<context>
    <name>ItemEditor</name>
    <message>
        <source>Tous les objets</source>
        <translation>All items</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ordre alphabétique</source>
        <translation>Alphabetical order</translation>
    </message>
    <message>
        <source>Trier par :</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Ordre en combat</source>
        <translation>Battle order</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qté</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Tri par type</source>
        <translation>Sort by type</translation>
    </message>
    <message>
        <source>Tri alphabétique</source>
        <translation>Alphabetical sort</translation>
    </message>
</context>
<context>
    <name>PageWidgets</name>
    <message>
        <source>%1 n°%2</source>
        <translation>%1 no. %2</translation>
    </message>
</context>
<context>
    <name>PersoEditor</name>
    <message>
        <source>Gunblade auto</source>
        <translation>Auto gunblade</translation>
    </message>
    <message>
        <source>Indicateur renzokuken</source>
        <translation>Renzokuken indicator</translation>
    </message>
    <message>
        <source> :</source>
        <translation>:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Case cochée :&lt;/b&gt; limit break appris&lt;br/&gt;&lt;b&gt;Case partiellement cochée :&lt;/b&gt; limit break connu&lt;br/&gt;&lt;b&gt;Valeur :&lt;/b&gt; nombre de points restants pour apprendre le limit break</source>
        <translation>&lt;b&gt;Checked box:&lt;/b&gt; limit break learned&lt;br/&gt;&lt;b&gt;Partially checked box:&lt;/b&gt; limit break known&lt;br/&gt;&lt;b&gt;Value:&lt;/b&gt; points left to learn the limit break</translation>
    </message>
    <message>
        <source>Angel désactivé</source>
        <translation>Angelo disabled</translation>
    </message>
    <message>
        <source>Canonisation activé</source>
        <translation>Angel Wing enabled</translation>
    </message>
    <message>
        <source>Mort</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>Poison</source>
        <translation>Poison</translation>
    </message>
    <message>
        <source>Fossile</source>
        <translation>Petrify</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Darkness</translation>
    </message>
    <message>
        <source>Aphasie</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Trouble</source>
        <translation>Berserk</translation>
    </message>
    <message>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Bonus vgr :</source>
        <translation>Str bonus:</translation>
    </message>
    <message>
        <source>Bonus dfs :</source>
        <translation>Vit bonus:</translation>
    </message>
    <message>
        <source>Bonus mgi :</source>
        <translation>Mag bonus:</translation>
    </message>
    <message>
        <source>Bonus psy :</source>
        <translation>Spr bonus:</translation>
    </message>
    <message>
        <source>Bonus vts :</source>
        <translation>Spd bonus:</translation>
    </message>
    <message>
        <source>Bonus chc :</source>
        <translation>Luck bonus:</translation>
    </message>
    <message>
        <source>HP :</source>
        <translation>HP:</translation>
    </message>
    <message>
        <source>Vigueur :</source>
        <translation>Str:</translation>
    </message>
    <message>
        <source>Défense :</source>
        <translation>Vit:</translation>
    </message>
    <message>
        <source>Magie :</source>
        <translation>Mag:</translation>
    </message>
    <message>
        <source>Psychisme :</source>
        <translation>Spr:</translation>
    </message>
    <message>
        <source>Vitesse :</source>
        <translation>Spd:</translation>
    </message>
    <message>
        <source>Esquive :</source>
        <translation>Eva:</translation>
    </message>
    <message>
        <source>Protection :</source>
        <translation>Hit:</translation>
    </message>
    <message>
        <source>Chance :</source>
        <translation>Luck:</translation>
    </message>
    <message>
        <source>Commande 1 :</source>
        <translation>Command 1:</translation>
    </message>
    <message>
        <source>Commande 2 :</source>
        <translation>Command 2:</translation>
    </message>
    <message>
        <source>Commande 3 :</source>
        <translation>Command 3:</translation>
    </message>
    <message>
        <source>Capacité 1 :</source>
        <translation>Ability 1:</translation>
    </message>
    <message>
        <source>Capacité 2 :</source>
        <translation>Ability 2:</translation>
    </message>
    <message>
        <source>Capacité 3 :</source>
        <translation>Ability 3:</translation>
    </message>
    <message>
        <source>Capacité 4 :</source>
        <translation>Ability 4:</translation>
    </message>
    <message>
        <source>Attaque :</source>
        <translation>Attack:</translation>
    </message>
    <message>
        <source>Défense 1 :</source>
        <translation>Defense 1:</translation>
    </message>
    <message>
        <source>Défense 2 :</source>
        <translation>Defense 2:</translation>
    </message>
    <message>
        <source>Défense 3 :</source>
        <translation>Defense 3:</translation>
    </message>
    <message>
        <source>Défense 4 :</source>
        <translation>Defense 4:</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>G-Forces</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>Magies</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Capacités</source>
        <translation>Abilities</translation>
    </message>
    <message>
        <source>Associations</source>
        <translation>Junctions</translation>
    </message>
    <message>
        <source>Limit Break</source>
        <translation>Limit Break</translation>
    </message>
    <message>
        <source>Disponible</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>HP actuels :</source>
        <translation>Current HP:</translation>
    </message>
    <message>
        <source>Niv :</source>
        <translation>Lv:</translation>
    </message>
    <message>
        <source>EXP :</source>
        <translation>EXP:</translation>
    </message>
    <message>
        <source>Tués :</source>
        <translation>Kills:</translation>
    </message>
    <message>
        <source>Mort :</source>
        <translation>KOs:</translation>
    </message>
    <message>
        <source>Personnage :</source>
        <translation>Character:</translation>
    </message>
    <message>
        <source>Arme :</source>
        <translation>Weapon:</translation>
    </message>
    <message>
        <source>Statut</source>
        <translation>Status effects</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Bonus HP :</source>
        <translation>HP bonus:</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>1 :</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>2 :</source>
        <translation>2:</translation>
    </message>
    <message>
        <source>3 :</source>
        <translation>3:</translation>
    </message>
    <message>
        <source>4 :</source>
        <translation>4:</translation>
    </message>
    <message>
        <source>5 :</source>
        <translation>5:</translation>
    </message>
    <message>
        <source>Vérouillé 1 (menu &apos;remplacer&apos;)</source>
        <translation>Locked 1 (&apos;switch&apos; menu)</translation>
    </message>
    <message>
        <source>Vérouillé 2 (menu &apos;remplacer&apos;)</source>
        <translation>Locked 2 (&apos;switch&apos; menu)</translation>
    </message>
    <message>
        <source>Costume alternatif (Seed, galbadien) :</source>
        <translation>Outfit (SeeD, Galbadian):</translation>
    </message>
    <message>
        <source>Commandes</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Inconnu (commande 4) :</source>
        <translation>Unknown (command 4):</translation>
    </message>
    <message>
        <source>Aptitudes</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Élémental</source>
        <translation>Elemental</translation>
    </message>
    <message>
        <source>Mental</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qté</source>
        <translation>Qty</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>false</source>
        <comment>Use Japanese Encoding</comment>
        <translation>false</translation>
    </message>
    <message>
        <source>HP-A</source>
        <translation>HP-J</translation>
    </message>
    <message>
        <source>Vgr-A</source>
        <translation>Str-J</translation>
    </message>
    <message>
        <source>Dfs-A</source>
        <translation>Vit-J</translation>
    </message>
    <message>
        <source>Mgi-A</source>
        <translation>Mag-J</translation>
    </message>
    <message>
        <source>Psy-A</source>
        <translation>Spr-J</translation>
    </message>
    <message>
        <source>Vts-A</source>
        <translation>Spd-J</translation>
    </message>
    <message>
        <source>Esq-A</source>
        <translation>Eva-J</translation>
    </message>
    <message>
        <source>Prc-A</source>
        <translation>Hit-J</translation>
    </message>
    <message>
        <source>Chc-A</source>
        <translation>Luck-J</translation>
    </message>
    <message>
        <source>Atq-Elé-A</source>
        <translation>Elem-Atk-J</translation>
    </message>
    <message>
        <source>Atq-Mtl-A</source>
        <translation>ST-Atk-J</translation>
    </message>
    <message>
        <source>Déf-Elé-A</source>
        <translation>Elem-Def-J</translation>
    </message>
    <message>
        <source>Déf-Mtl-A</source>
        <translation>ST-Def-J</translation>
    </message>
    <message>
        <source>Déf-EléX2</source>
        <translation>Elem-Defx2</translation>
    </message>
    <message>
        <source>Déf-EléX4</source>
        <translation>Elem-Defx4</translation>
    </message>
    <message>
        <source>Déf-Mtl-Ax2</source>
        <translation>ST-Def-Jx2</translation>
    </message>
    <message>
        <source>Déf-Mtl-Ax4</source>
        <translation>ST-Def-Jx4</translation>
    </message>
    <message>
        <source>CapacitéX3</source>
        <translation>Abilityx3</translation>
    </message>
    <message>
        <source>CapacitéX4</source>
        <translation>Abilityx4</translation>
    </message>
    <message>
        <source>Magie</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>G-Force</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>Voler</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Châtiment</source>
        <translation>Doom</translation>
    </message>
    <message>
        <source>Mad Rush</source>
        <translation>Mad Rush</translation>
    </message>
    <message>
        <source>Traitement</source>
        <translation>Treatment</translation>
    </message>
    <message>
        <source>Défense</source>
        <translation>Defend</translation>
    </message>
    <message>
        <source>Combustion</source>
        <translation>Darkside</translation>
    </message>
    <message>
        <source>Arnica</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Phagocyte</source>
        <translation>Absorb</translation>
    </message>
    <message>
        <source>Ranimer</source>
        <translation>Revive</translation>
    </message>
    <message>
        <source>Nv Moins</source>
        <translation>LV Down</translation>
    </message>
    <message>
        <source>Nv Plus</source>
        <translation>LV Up</translation>
    </message>
    <message>
        <source>Kamikaze</source>
        <translation>Kamikaze</translation>
    </message>
    <message>
        <source>Cannibale</source>
        <translation>Devour</translation>
    </message>
    <message>
        <source>MiniMog</source>
        <translation>MiniMog</translation>
    </message>
    <message>
        <source>HP+20%</source>
        <translation>HP+20%</translation>
    </message>
    <message>
        <source>HP+40%</source>
        <translation>HP+40%</translation>
    </message>
    <message>
        <source>HP+80%</source>
        <translation>HP+80%</translation>
    </message>
    <message>
        <source>Vgr+20%</source>
        <translation>Str+20%</translation>
    </message>
    <message>
        <source>Vgr+40%</source>
        <translation>Str+40%</translation>
    </message>
    <message>
        <source>Vgr+60%</source>
        <translation>Str+60%</translation>
    </message>
    <message>
        <source>Dfs+20%</source>
        <translation>Vit+20%</translation>
    </message>
    <message>
        <source>Dfs+40%</source>
        <translation>Vit+40%</translation>
    </message>
    <message>
        <source>Dfs+60%</source>
        <translation>Vit+60%</translation>
    </message>
    <message>
        <source>Mgi+20%</source>
        <translation>Mag+20%</translation>
    </message>
    <message>
        <source>Mgi+40%</source>
        <translation>Mag+40%</translation>
    </message>
    <message>
        <source>Mgi+60%</source>
        <translation>Mag+60%</translation>
    </message>
    <message>
        <source>Psy+20%</source>
        <translation>Spr+20%</translation>
    </message>
    <message>
        <source>Psy+40%</source>
        <translation>Spr+40%</translation>
    </message>
    <message>
        <source>Psy+60%</source>
        <translation>Spr+60%</translation>
    </message>
    <message>
        <source>Vts+20%</source>
        <translation>Spd+20%</translation>
    </message>
    <message>
        <source>Vts+40%</source>
        <translation>Spd+40%</translation>
    </message>
    <message>
        <source>Esq+30%</source>
        <translation>Eva+30%</translation>
    </message>
    <message>
        <source>Chc+50%</source>
        <translation>Luck+50%</translation>
    </message>
    <message>
        <source>Piller</source>
        <translation>Mug</translation>
    </message>
    <message>
        <source>Schweitzer</source>
        <translation>Med Data</translation>
    </message>
    <message>
        <source>Amorce</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Backlash</source>
        <translation>Return Damage</translation>
    </message>
    <message>
        <source>Empathie</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Genki</source>
        <translation>Initiative</translation>
    </message>
    <message>
        <source>Atlas-HP</source>
        <translation>Move-HP Up</translation>
    </message>
    <message>
        <source>Bonus HP</source>
        <comment>ability</comment>
        <translation>HP Bonus</translation>
    </message>
    <message>
        <source>Bonus Vgr</source>
        <comment>ability</comment>
        <translation>Str Bonus</translation>
    </message>
    <message>
        <source>Bonus Dfs</source>
        <comment>ability</comment>
        <translation>Vit Bonus</translation>
    </message>
    <message>
        <source>Bonus Mgi</source>
        <comment>ability</comment>
        <translation>Mag Bonus</translation>
    </message>
    <message>
        <source>Bonus Psy</source>
        <comment>ability</comment>
        <translation>Spr Bonus</translation>
    </message>
    <message>
        <source>Auto-Carapace</source>
        <translation>Auto-Protect</translation>
    </message>
    <message>
        <source>Auto-Blindage</source>
        <translation>Auto-Shell</translation>
    </message>
    <message>
        <source>Auto-Boomerang</source>
        <translation>Auto-Reflect</translation>
    </message>
    <message>
        <source>Auto-Booster</source>
        <translation>Auto-Haste</translation>
    </message>
    <message>
        <source>Auto-Potion</source>
        <translation>Auto-Potion</translation>
    </message>
    <message>
        <source>DoublEco</source>
        <translation>Expendx2-1</translation>
    </message>
    <message>
        <source>TriplEco</source>
        <translation>Expendx3-1</translation>
    </message>
    <message>
        <source>Freud</source>
        <comment>ability</comment>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>Prudence</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Clairvoyance</source>
        <translation>Move-Find</translation>
    </message>
    <message>
        <source>Mi-Combat</source>
        <translation>Enc-Half</translation>
    </message>
    <message>
        <source>No-Combat</source>
        <translation>Enc-None</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Rare Item</translation>
    </message>
    <message>
        <source>Invoc+10%</source>
        <translation>SumMag+10%</translation>
    </message>
    <message>
        <source>Invoc+20%</source>
        <translation>SumMag+20%</translation>
    </message>
    <message>
        <source>Invoc+30%</source>
        <translation>SumMag+30%</translation>
    </message>
    <message>
        <source>Invoc+40%</source>
        <translation>SumMag+40%</translation>
    </message>
    <message>
        <source>HP-GF+10%</source>
        <translation>GFHP+10%</translation>
    </message>
    <message>
        <source>HP-GF+20%</source>
        <translation>GFHP+20%</translation>
    </message>
    <message>
        <source>HP-GF+30%</source>
        <translation>GFHP+30%</translation>
    </message>
    <message>
        <source>HP-GF+40%</source>
        <translation>GFHP+40%</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Boost</translation>
    </message>
    <message>
        <source>Souk</source>
        <translation>Haggle</translation>
    </message>
    <message>
        <source>Sentier</source>
        <translation>Sell-High</translation>
    </message>
    <message>
        <source>Connaisseur</source>
        <translation>Familiar</translation>
    </message>
    <message>
        <source>Boutiques</source>
        <translation>Call Shop</translation>
    </message>
    <message>
        <source>Bazars</source>
        <translation>Junk Shop</translation>
    </message>
    <message>
        <source>Créa-Mgi-Cél</source>
        <translation>T Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Gla</source>
        <translation>I Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Inc</source>
        <translation>F Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Méd</source>
        <translation>L Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Temp</source>
        <translation>Time Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Mtl</source>
        <translation>ST Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Pro</source>
        <translation>Supt Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Tab</source>
        <translation>Forbid Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Thér</source>
        <translation>Recov Med-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Ana</source>
        <translation>ST Med-RF</translation>
    </message>
    <message>
        <source>Créa-Balles</source>
        <translation>Ammo-RF</translation>
    </message>
    <message>
        <source>Créa-Outils</source>
        <translation>Tool-RF</translation>
    </message>
    <message>
        <source>Créa-Thér-Tab</source>
        <translation>Forbid Med-RF</translation>
    </message>
    <message>
        <source>Créa-Thér-GF</source>
        <translation>GFRecov Med-RF</translation>
    </message>
    <message>
        <source>Créa-Capa-GF</source>
        <translation>GFAbl Med-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Plus</source>
        <translation>Mid Mag-RF</translation>
    </message>
    <message>
        <source>Créa-Mgi-Max</source>
        <translation>High Mag-RF</translation>
    </message>
    <message>
        <source>Soins NV +</source>
        <translation>Med LV Up</translation>
    </message>
    <message>
        <source>Mode Carte</source>
        <translation>Card Mod</translation>
    </message>
    <message>
        <source>Brasier</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Brasier+</source>
        <translation>Fira</translation>
    </message>
    <message>
        <source>BrasierX</source>
        <translation>Firaga</translation>
    </message>
    <message>
        <source>Glacier</source>
        <translation>Blizzard</translation>
    </message>
    <message>
        <source>Glacier+</source>
        <translation>Blizzara</translation>
    </message>
    <message>
        <source>GlacierX</source>
        <translation>Blizzaga</translation>
    </message>
    <message>
        <source>Foudre</source>
        <translation>Thunder</translation>
    </message>
    <message>
        <source>Foudre+</source>
        <translation>Thundara</translation>
    </message>
    <message>
        <source>FoudreX</source>
        <translation>Thundaga</translation>
    </message>
    <message>
        <source>H2o</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Rafale</source>
        <translation>Aero</translation>
    </message>
    <message>
        <source>Cyanure</source>
        <translation>Bio</translation>
    </message>
    <message>
        <source>Quart</source>
        <translation>Demi</translation>
    </message>
    <message>
        <source>Sidéral</source>
        <translation>Holy</translation>
    </message>
    <message>
        <source>Fournaise</source>
        <translation>Flare</translation>
    </message>
    <message>
        <source>Météore</source>
        <translation>Meteor</translation>
    </message>
    <message>
        <source>Quake</source>
        <translation>Quake</translation>
    </message>
    <message>
        <source>Tornade</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>Ultima</source>
        <translation>Ultima</translation>
    </message>
    <message>
        <source>Apocalypse</source>
        <translation>Apocalypse</translation>
    </message>
    <message>
        <source>Soin</source>
        <translation>Cure</translation>
    </message>
    <message>
        <source>Soin +</source>
        <translation>Cura</translation>
    </message>
    <message>
        <source>Soin Max</source>
        <translation>Curaga</translation>
    </message>
    <message>
        <source>Vie</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>Vie Max</source>
        <translation>Full-life</translation>
    </message>
    <message>
        <source>Récup</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Esuna</source>
        <translation>Esuna</translation>
    </message>
    <message>
        <source>Anti-sort</source>
        <translation>Dispel</translation>
    </message>
    <message>
        <source>Carapace</source>
        <translation>Protect</translation>
    </message>
    <message>
        <source>Blindage</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>Boomrg</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>Booster</source>
        <translation>Haste</translation>
    </message>
    <message>
        <source>Somni</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Cécité</source>
        <translation>Blind</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Confuse</translation>
    </message>
    <message>
        <source>Morphée</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Aphasie</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Mégalith</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>Ankou</source>
        <translation>Death</translation>
    </message>
    <message>
        <source>Saignée</source>
        <translation>Drain</translation>
    </message>
    <message>
        <source>Supplice</source>
        <translation>Pain</translation>
    </message>
    <message>
        <source>Furie</source>
        <translation>Berserk</translation>
    </message>
    <message>
        <source>Décubitus</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Zombie</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Meltdown</source>
        <translation>Meltdown</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Joobu</source>
        <translation>Full-cure</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Arkange</source>
        <translation>Rapture</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Catastrophe</source>
        <translation>Catastrophe</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>The End</translation>
    </message>
    <message>
        <source>Potion</source>
        <translation>Potion</translation>
    </message>
    <message>
        <source>Potion+</source>
        <translation>Potion+</translation>
    </message>
    <message>
        <source>Hypra-Potion</source>
        <translation>Hi-Potion</translation>
    </message>
    <message>
        <source>Maxi potion</source>
        <translation>Hi-Potion+</translation>
    </message>
    <message>
        <source>Potion totale</source>
        <translation>X-Potion</translation>
    </message>
    <message>
        <source>Méga potion</source>
        <translation>Mega-Potion</translation>
    </message>
    <message>
        <source>MT-Psy</source>
        <translation>Phoenix Down</translation>
    </message>
    <message>
        <source>Maxi MT-Psy</source>
        <translation>Mega Phoenix</translation>
    </message>
    <message>
        <source>Elixir</source>
        <translation>Elixir</translation>
    </message>
    <message>
        <source>Mégalixir</source>
        <translation>Megalixir</translation>
    </message>
    <message>
        <source>Antidote</source>
        <translation>Antidote</translation>
    </message>
    <message>
        <source>Défijeur</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Lasik</source>
        <translation>Eye Drops</translation>
    </message>
    <message>
        <source>Bocca</source>
        <translation>Echo Screen</translation>
    </message>
    <message>
        <source>Eau bénite</source>
        <translation>Holy Water</translation>
    </message>
    <message>
        <source>Remède</source>
        <translation>Remedy</translation>
    </message>
    <message>
        <source>Remède +</source>
        <translation>Remedy+</translation>
    </message>
    <message>
        <source>1-20-Syble</source>
        <translation>Hero-trial</translation>
    </message>
    <message>
        <source>Invulnérable</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>1-destructible</source>
        <translation>Holy War-trial</translation>
    </message>
    <message>
        <source>Croisade</source>
        <translation>Holy War</translation>
    </message>
    <message>
        <source>Roc cosse</source>
        <translation>Shell Stone</translation>
    </message>
    <message>
        <source>Roc carapace</source>
        <translation>Protect Stone</translation>
    </message>
    <message>
        <source>Roc d&apos;Aura</source>
        <translation>Aura Stone</translation>
    </message>
    <message>
        <source>Roc mortel</source>
        <translation>Death Stone</translation>
    </message>
    <message>
        <source>Roc sacré</source>
        <translation>Holy Stone</translation>
    </message>
    <message>
        <source>Roc flamboyant</source>
        <translation>Flare Stone</translation>
    </message>
    <message>
        <source>Roc Météore</source>
        <translation>Meteor Stone</translation>
    </message>
    <message>
        <source>Roc Ultima</source>
        <translation>Ultima Stone</translation>
    </message>
    <message>
        <source>ChocoLégume</source>
        <translation>Gysahl Greens</translation>
    </message>
    <message>
        <source>Golgotha</source>
        <comment>item</comment>
        <translation>Phoenix Pinion</translation>
    </message>
    <message>
        <source>Pen Pal</source>
        <translation>Friendship</translation>
    </message>
    <message>
        <source>Red Kross</source>
        <translation>Tent</translation>
    </message>
    <message>
        <source>Zoologie</source>
        <translation>Pet House</translation>
    </message>
    <message>
        <source>Saindoux</source>
        <translation>Cottage</translation>
    </message>
    <message>
        <source>Potion GF</source>
        <translation>G-Potion</translation>
    </message>
    <message>
        <source>Potion GF +</source>
        <translation>G-Hi-Potion</translation>
    </message>
    <message>
        <source>Mégapotion GF</source>
        <translation>G-Mega-Potion</translation>
    </message>
    <message>
        <source>Sel marin</source>
        <translation>G-Returner</translation>
    </message>
    <message>
        <source>Carte baptême</source>
        <translation>Rename Card</translation>
    </message>
    <message>
        <source>Décapaciteur</source>
        <translation>Amnesia Greens</translation>
    </message>
    <message>
        <source>Livret HP-A</source>
        <translation>HP-J Scroll</translation>
    </message>
    <message>
        <source>Livret Vgr-A</source>
        <translation>Str-J Scroll</translation>
    </message>
    <message>
        <source>Livret Dfs-A</source>
        <translation>Vit-J Scroll</translation>
    </message>
    <message>
        <source>Livret Mgi-A</source>
        <translation>Mag-J Scroll</translation>
    </message>
    <message>
        <source>Livret Psy-A</source>
        <translation>Spr-J Scroll</translation>
    </message>
    <message>
        <source>Livret Vts-A</source>
        <translation>Spd-J Scroll</translation>
    </message>
    <message>
        <source>Livret Chc-A</source>
        <translation>Luck-J Scroll</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Aegis Amulet</translation>
    </message>
    <message>
        <source>Assaut Elé</source>
        <translation>Elem Atk</translation>
    </message>
    <message>
        <source>Antichoc Elé</source>
        <translation>Elem Guard</translation>
    </message>
    <message>
        <source>Assaut Mtl</source>
        <translation>Status Atk</translation>
    </message>
    <message>
        <source>Antichoc Mtl</source>
        <translation>Status Guard</translation>
    </message>
    <message>
        <source>Roc Rosette</source>
        <translation>Rosetta Stone</translation>
    </message>
    <message>
        <source>GrimoMagic</source>
        <translation>Magic Scroll</translation>
    </message>
    <message>
        <source>GrimoForce</source>
        <translation>GF Scroll</translation>
    </message>
    <message>
        <source>GrimoVole</source>
        <translation>Draw Scroll</translation>
    </message>
    <message>
        <source>GrimObjets</source>
        <translation>Item Scroll</translation>
    </message>
    <message>
        <source>Vegas Feel</source>
        <translation>Gambler Spirit</translation>
    </message>
    <message>
        <source>Sanatorium</source>
        <translation>Healing Ring</translation>
    </message>
    <message>
        <source>MétemPsy</source>
        <translation>Phoenix Spirit</translation>
    </message>
    <message>
        <source>Bandage</source>
        <translation>Med Kit</translation>
    </message>
    <message>
        <source>Nova</source>
        <translation>Bomb Spirit</translation>
    </message>
    <message>
        <source>Régime</source>
        <translation>Hungry Cookpot</translation>
    </message>
    <message>
        <source>Kikkou Mania</source>
        <translation>Mog&apos;s Amulet</translation>
    </message>
    <message>
        <source>Samâdhi</source>
        <translation>Steel Pipe</translation>
    </message>
    <message>
        <source>Zodiaque</source>
        <translation>Star Fragment</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Energy Crystal</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Samantha Soul</translation>
    </message>
    <message>
        <source>Billet</source>
        <translation>Healing Mail</translation>
    </message>
    <message>
        <source>Vierge</source>
        <comment>item1</comment>
        <translation>Silver Mail</translation>
    </message>
    <message>
        <source>Armure d&apos;or</source>
        <translation>Gold Armor</translation>
    </message>
    <message>
        <source>Cuirasse</source>
        <translation>Diamond Armor</translation>
    </message>
    <message>
        <source>Anneau Récup</source>
        <translation>Regen Ring</translation>
    </message>
    <message>
        <source>Alliance</source>
        <translation>Giant&apos;s Ring</translation>
    </message>
    <message>
        <source>Bague Gaêa</source>
        <translation>Gaea&apos;s Ring</translation>
    </message>
    <message>
        <source>Vitamine</source>
        <translation>Strength Love</translation>
    </message>
    <message>
        <source>Sagou</source>
        <translation>Power Wrist</translation>
    </message>
    <message>
        <source>Sagette</source>
        <translation>Hyper Wrist</translation>
    </message>
    <message>
        <source>Coquille</source>
        <translation>Turtle Shell</translation>
    </message>
    <message>
        <source>Halcyon</source>
        <translation>Orihalcon</translation>
    </message>
    <message>
        <source>Adamantine</source>
        <translation>Adamantine</translation>
    </message>
    <message>
        <source>Obole</source>
        <translation>Rune Armlet</translation>
    </message>
    <message>
        <source>Tao</source>
        <translation>Force Armlet</translation>
    </message>
    <message>
        <source>Lacan</source>
        <translation>Magic Armlet</translation>
    </message>
    <message>
        <source>Garcinord</source>
        <translation>Circlet</translation>
    </message>
    <message>
        <source>Merlin</source>
        <translation>Hypno Crown</translation>
    </message>
    <message>
        <source>Magax</source>
        <translation>Royal Crown</translation>
    </message>
    <message>
        <source>Injection</source>
        <translation>Jet Engine</translation>
    </message>
    <message>
        <source>SuperSonic</source>
        <translation>Rocket Engine</translation>
    </message>
    <message>
        <source>Pied de biche</source>
        <translation>Moon Curtain</translation>
    </message>
    <message>
        <source>Ecaille</source>
        <translation>Steel Curtain</translation>
    </message>
    <message>
        <source>Tasmania</source>
        <translation>Glow Curtain</translation>
    </message>
    <message>
        <source>Speedy</source>
        <translation>Accelerator</translation>
    </message>
    <message>
        <source>Réactor</source>
        <translation>Monk&apos;s Code</translation>
    </message>
    <message>
        <source>Protector</source>
        <translation>Knight&apos;s Code</translation>
    </message>
    <message>
        <source>Pasteur</source>
        <translation>Doc&apos;s Code</translation>
    </message>
    <message>
        <source>Manivelle</source>
        <translation>Hundred Needles</translation>
    </message>
    <message>
        <source>Trilogie</source>
        <translation>Three Stars</translation>
    </message>
    <message>
        <source>Freud</source>
        <comment>item</comment>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>Balles normales</source>
        <translation>Normal Ammo</translation>
    </message>
    <message>
        <source>Mitra-balles</source>
        <translation>Shotgun Ammo</translation>
    </message>
    <message>
        <source>Dark balles</source>
        <translation>Dark Ammo</translation>
    </message>
    <message>
        <source>Balles foudre</source>
        <translation>Fire Ammo</translation>
    </message>
    <message>
        <source>Balles tornade</source>
        <translation>Demolition Ammo</translation>
    </message>
    <message>
        <source>Balles véloces</source>
        <translation>Fast Ammo</translation>
    </message>
    <message>
        <source>Balles anti-char</source>
        <translation>AP Ammo</translation>
    </message>
    <message>
        <source>Balles Pulsar</source>
        <translation>Pulse Ammo</translation>
    </message>
    <message>
        <source>Caillou magik</source>
        <translation>M-Stone Piece</translation>
    </message>
    <message>
        <source>Roc initiatique</source>
        <translation>Magic Stone</translation>
    </message>
    <message>
        <source>Roc féerique</source>
        <translation>Wizard Stone</translation>
    </message>
    <message>
        <source>Tentacule</source>
        <translation>Ochu Tentacle</translation>
    </message>
    <message>
        <source>Onde bénite</source>
        <translation>Healing Water</translation>
    </message>
    <message>
        <source>Plumage</source>
        <translation>Cockatrice Pinion</translation>
    </message>
    <message>
        <source>Poudre Zombie</source>
        <translation>Zombie Powder</translation>
    </message>
    <message>
        <source>Bottes de 7km</source>
        <translation>Lightweight</translation>
    </message>
    <message>
        <source>9 inch nail</source>
        <translation>Sharp Spike</translation>
    </message>
    <message>
        <source>Enclume</source>
        <translation>Screw</translation>
    </message>
    <message>
        <source>Cimeterre</source>
        <translation>Saw Blade</translation>
    </message>
    <message>
        <source>Corne</source>
        <translation>Mesmerize Blade</translation>
    </message>
    <message>
        <source>Sanguine</source>
        <translation>Vampire Fang</translation>
    </message>
    <message>
        <source>EuFurysant</source>
        <translation>Fury Fragment</translation>
    </message>
    <message>
        <source>Epée trompeuse</source>
        <translation>Betrayal Sword</translation>
    </message>
    <message>
        <source>Poudre Morphée</source>
        <translation>Sleep Powder</translation>
    </message>
    <message>
        <source>Anneau de vie</source>
        <translation>Life Ring</translation>
    </message>
    <message>
        <source>Lochness</source>
        <translation>Dragon Fang</translation>
    </message>
    <message>
        <source>U-Boat</source>
        <translation>Spider Web</translation>
    </message>
    <message>
        <source>Etoile</source>
        <translation>Coral Fragment</translation>
    </message>
    <message>
        <source>Weirdo</source>
        <translation>Curse Spike</translation>
    </message>
    <message>
        <source>Gen-X</source>
        <translation>Black Hole</translation>
    </message>
    <message>
        <source>Fluide</source>
        <translation>Water Crystal</translation>
    </message>
    <message>
        <source>M-Double</source>
        <translation>Missile</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Mystery Fluid</translation>
    </message>
    <message>
        <source>Chevrotine</source>
        <translation>Running Fire</translation>
    </message>
    <message>
        <source>Canicule</source>
        <translation>Inferno Fang</translation>
    </message>
    <message>
        <source>Germe</source>
        <translation>Malboro Tentacle</translation>
    </message>
    <message>
        <source>Rhône</source>
        <translation>Whisper</translation>
    </message>
    <message>
        <source>Rayon</source>
        <translation>Laser Cannon</translation>
    </message>
    <message>
        <source>Vierge</source>
        <comment>item2</comment>
        <translation>Barrier</translation>
    </message>
    <message>
        <source>V-Choc</source>
        <translation>Power Generator</translation>
    </message>
    <message>
        <source>H-Espace</source>
        <translation>Dark Matter</translation>
    </message>
    <message>
        <source>Hot Rock</source>
        <translation>Bomb Fragment</translation>
    </message>
    <message>
        <source>Molaire</source>
        <translation>Red Fang</translation>
    </message>
    <message>
        <source>Blizzard</source>
        <translation>Arctic Wind</translation>
    </message>
    <message>
        <source>Nunatak</source>
        <translation>North Wind</translation>
    </message>
    <message>
        <source>Gemma Luce</source>
        <translation>Dynamo Stone</translation>
    </message>
    <message>
        <source>Aigrette</source>
        <translation>Shear Feather</translation>
    </message>
    <message>
        <source>Canine</source>
        <translation>Venom Fang</translation>
    </message>
    <message>
        <source>Globe d&apos;acier</source>
        <translation>Steel Orb</translation>
    </message>
    <message>
        <source>Roc lunaire</source>
        <translation>Moon Stone</translation>
    </message>
    <message>
        <source>Fémur</source>
        <translation>Dino Bone</translation>
    </message>
    <message>
        <source>Aquilon</source>
        <translation>Windmill</translation>
    </message>
    <message>
        <source>Derme</source>
        <translation>Dragon Skin</translation>
    </message>
    <message>
        <source>Zygène</source>
        <translation>Fish Fin</translation>
    </message>
    <message>
        <source>Shark</source>
        <translation>Dragon Fin</translation>
    </message>
    <message>
        <source>Poudre Aphasie</source>
        <translation>Silence Powder</translation>
    </message>
    <message>
        <source>Venin</source>
        <translation>Poison Powder</translation>
    </message>
    <message>
        <source>Revenant</source>
        <translation>Dead Spirit</translation>
    </message>
    <message>
        <source>Désosseur</source>
        <translation>Chef&apos;s Knife</translation>
    </message>
    <message>
        <source>Kaktos</source>
        <translation>Cactus Thorn</translation>
    </message>
    <message>
        <source>Roc Shaman</source>
        <translation>Shaman Stone</translation>
    </message>
    <message>
        <source>Essence</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Comtesse Cochon</source>
        <translation>Girl Next Door</translation>
    </message>
    <message>
        <source>Missive d&apos;Edea</source>
        <translation>Sorceress&apos; Letter</translation>
    </message>
    <message>
        <source>Collier Chocobo</source>
        <translation>Chocobo&apos;s Tag</translation>
    </message>
    <message>
        <source>Collier chien</source>
        <translation>Pet Nametag</translation>
    </message>
    <message>
        <source>Bague du chef</source>
        <translation>Solomon Ring</translation>
    </message>
    <message>
        <source>Aladore</source>
        <translation>Magical Lamp</translation>
    </message>
    <message>
        <source>Bonus Hp</source>
        <comment>item</comment>
        <translation>HP Up</translation>
    </message>
    <message>
        <source>Bonus Vgr</source>
        <comment>item</comment>
        <translation>Str Up</translation>
    </message>
    <message>
        <source>Bonus Dfs</source>
        <comment>item</comment>
        <translation>Vit Up</translation>
    </message>
    <message>
        <source>Bonus Mgi</source>
        <comment>item</comment>
        <translation>Mag Up</translation>
    </message>
    <message>
        <source>Bonus Psy</source>
        <comment>item</comment>
        <translation>Spr Up</translation>
    </message>
    <message>
        <source>Bonus Vts</source>
        <comment>item</comment>
        <translation>Spd Up</translation>
    </message>
    <message>
        <source>Bonus Chc</source>
        <comment>item</comment>
        <translation>Luck Up</translation>
    </message>
    <message>
        <source>Amour bestial</source>
        <translation>LuvLuv G</translation>
    </message>
    <message>
        <source>F.F.F. Fév</source>
        <translation>Weapons Mon 1st</translation>
    </message>
    <message>
        <source>F.F.F. Mar</source>
        <translation>Weapons Mon Mar</translation>
    </message>
    <message>
        <source>F.F.F. Avr</source>
        <translation>Weapons Mon Apr</translation>
    </message>
    <message>
        <source>F.F.F. Mai</source>
        <translation>Weapons Mon May</translation>
    </message>
    <message>
        <source>F.F.F. Jun</source>
        <translation>Weapons Mon Jun</translation>
    </message>
    <message>
        <source>F.F.F. Jul</source>
        <translation>Weapons Mon Jul</translation>
    </message>
    <message>
        <source>F.F.F. Aoû</source>
        <translation>Weapons Mon Aug</translation>
    </message>
    <message>
        <source>Baston mag 1</source>
        <translation>Combat King 001</translation>
    </message>
    <message>
        <source>Baston mag 2</source>
        <translation>Combat King 002</translation>
    </message>
    <message>
        <source>Baston mag 3</source>
        <translation>Combat King 003</translation>
    </message>
    <message>
        <source>Baston mag 4</source>
        <translation>Combat King 004</translation>
    </message>
    <message>
        <source>Baston mag 5</source>
        <translation>Combat King 005</translation>
    </message>
    <message>
        <source>L&apos;A D bêtes 1</source>
        <translation>Pet Pals Vol.1</translation>
    </message>
    <message>
        <source>L&apos;A D bêtes 2</source>
        <translation>Pet Pals Vol.2</translation>
    </message>
    <message>
        <source>L&apos;A D bêtes 3</source>
        <translation>Pet Pals Vol.3</translation>
    </message>
    <message>
        <source>L&apos;A D bêtes 4</source>
        <translation>Pet Pals Vol.4</translation>
    </message>
    <message>
        <source>L&apos;A D bêtes 5</source>
        <translation>Pet Pals Vol.5</translation>
    </message>
    <message>
        <source>L&apos;A D bêtes 6</source>
        <translation>Pet Pals Vol.6</translation>
    </message>
    <message>
        <source>Occult Fan I</source>
        <translation>Occult Fan I</translation>
    </message>
    <message>
        <source>Occult Fan II</source>
        <translation>Occult Fan II</translation>
    </message>
    <message>
        <source>Occult Fan III</source>
        <translation>Occult Fan III</translation>
    </message>
    <message>
        <source>Occult Fan IV</source>
        <translation>Occult Fan IV</translation>
    </message>
    <message>
        <source>Plaines d&apos;Arkland - Balamb</source>
        <comment>1</comment>
        <translation>Balamb- Alcauld Plains</translation>
    </message>
    <message>
        <source>Monts Gaulg - Balamb</source>
        <comment>2</comment>
        <translation>Balamb- Gaulg Mountains</translation>
    </message>
    <message>
        <source>Baie de Rinaul - Balamb</source>
        <comment>3</comment>
        <translation>Balamb- Rinaul Coast</translation>
    </message>
    <message>
        <source>Cap Raha - Balamb</source>
        <comment>4</comment>
        <translation>Balamb- Raha Cape</translation>
    </message>
    <message>
        <source>Forêt de Rosfall - Timber</source>
        <comment>5</comment>
        <translation>Timber- Roshfall Forest</translation>
    </message>
    <message>
        <source>Mandy Beach - Timber</source>
        <comment>6</comment>
        <translation>Timber- Mandy Beach</translation>
    </message>
    <message>
        <source>Lac Obel - Timber</source>
        <comment>7</comment>
        <translation>Timber- Obel Lake</translation>
    </message>
    <message>
        <source>Vallée de Lanker - Timber</source>
        <comment>8</comment>
        <translation>Timber- Lanker Plains</translation>
    </message>
    <message>
        <source>Ile Nantakhet - Timber</source>
        <comment>9</comment>
        <translation>Timber- Nanchucket Island</translation>
    </message>
    <message>
        <source>Yaulny Canyon - Timber</source>
        <comment>10</comment>
        <translation>Timber- Yaulny Canyon</translation>
    </message>
    <message>
        <source>Val Hasberry - Dollet</source>
        <comment>11</comment>
        <translation>Dollet- Hasberry Plains</translation>
    </message>
    <message>
        <source>Cap Holy Glory - Dollet</source>
        <comment>12</comment>
        <translation>Dollet- Holy Glory Cape</translation>
    </message>
    <message>
        <source>Longhorn Island - Dollet</source>
        <comment>13</comment>
        <translation>Dollet- Long Horn Island</translation>
    </message>
    <message>
        <source>Péninsule Malgo - Dollet</source>
        <comment>14</comment>
        <translation>Dollet- Malgo Peninsula</translation>
    </message>
    <message>
        <source>Plateau Monterosa - Galbadia</source>
        <comment>15</comment>
        <translation>Galbadia- Monterosa Plateau</translation>
    </message>
    <message>
        <source>Lallapalooza Canyon - Galbadia</source>
        <comment>16</comment>
        <translation>Galbadia- Lallapalooza Canyon</translation>
    </message>
    <message>
        <source>Shenand Hill - Timber</source>
        <comment>17</comment>
        <translation>Timber- Shenand Hill</translation>
    </message>
    <message>
        <source>Péninsule Gotland - Galbadia</source>
        <comment>18</comment>
        <translation>Galbadia- Gotland Peninsula</translation>
    </message>
    <message>
        <source>Ile de l&apos;Enfer - Galbadia</source>
        <comment>19</comment>
        <translation>Island Closest to Hell</translation>
    </message>
    <message>
        <source>Plaine Galbadienne</source>
        <comment>20</comment>
        <translation>Great Plains of Galbadia</translation>
    </message>
    <message>
        <source>Wilburn Hill - Galbadia</source>
        <comment>21</comment>
        <translation>Galbadia- Wilburn Hill</translation>
    </message>
    <message>
        <source>Archipel Rem - Galbadia</source>
        <comment>22</comment>
        <translation>Galbadia- Rem Archipelago</translation>
    </message>
    <message>
        <source>Dingo Désert - Galbadia</source>
        <comment>23</comment>
        <translation>Galbadia- Dingo Desert</translation>
    </message>
    <message>
        <source>Cap Winhill</source>
        <comment>24</comment>
        <translation>Winhill- Winhill Bluffs</translation>
    </message>
    <message>
        <source>Archipel Humphrey - Winhill</source>
        <comment>25</comment>
        <translation>Winhill- Humphrey Archipelago</translation>
    </message>
    <message>
        <source>Ile Winter - Trabia</source>
        <comment>26</comment>
        <translation>Trabia- Winter Island</translation>
    </message>
    <message>
        <source>Val de Solvard - Trabia</source>
        <comment>27</comment>
        <translation>Trabia- Sorbald Snowfield</translation>
    </message>
    <message>
        <source>Crête d&apos;Eldbeak - Trabia</source>
        <comment>28</comment>
        <translation>Trabia- Eldbeak Peninsula</translation>
    </message>
    <message>
        <source>Plaine d&apos;Hawkind - Trabia</source>
        <comment>30</comment>
        <translation>Trabia- Hawkwind Plains</translation>
    </message>
    <message>
        <source>Atoll Albatross - Trabia</source>
        <comment>31</comment>
        <translation>Trabia- Albatross Archipelago</translation>
    </message>
    <message>
        <source>Vallon de Bika - Trabia</source>
        <comment>32</comment>
        <translation>Trabia- Bika Snowfield</translation>
    </message>
    <message>
        <source>Péninsule Thor - Trabia</source>
        <comment>33</comment>
        <translation>Trabia- Thor Peninsula</translation>
    </message>
    <message>
        <source>Crête d&apos;Heath - Trabia</source>
        <comment>35</comment>
        <translation>Trabia- Heath Peninsula</translation>
    </message>
    <message>
        <source>Trabia Crater - Trabia</source>
        <comment>36</comment>
        <translation>Trabia- Trabia Crater</translation>
    </message>
    <message>
        <source>Mont Vienne - Trabia</source>
        <comment>37</comment>
        <translation>Trabia- Vienne Mountains</translation>
    </message>
    <message>
        <source>Plaine de Mordor - Esthar</source>
        <comment>38</comment>
        <translation>Esthar- Mordred Plains</translation>
    </message>
    <message>
        <source>Mont Nortes - Esthar</source>
        <comment>39</comment>
        <translation>Esthar- Nortes Mountains</translation>
    </message>
    <message>
        <source>Atoll Fulcura - Esthar</source>
        <comment>40</comment>
        <translation>Esthar- Fulcura Archipelago</translation>
    </message>
    <message>
        <source>Forêt Grandidi - Esthar</source>
        <comment>41</comment>
        <translation>Esthar- Grandidi Forest</translation>
    </message>
    <message>
        <source>Iles Millefeuilles - Esthar</source>
        <comment>42</comment>
        <translation>Esthar- Millefeuille Archipelago</translation>
    </message>
    <message>
        <source>Grandes plaines d&apos;Esthar</source>
        <comment>43</comment>
        <translation>Great Plains of Esthar</translation>
    </message>
    <message>
        <source>Esthar City</source>
        <comment>44</comment>
        <translation>Esthar City</translation>
    </message>
    <message>
        <source>Salt Lake - Esthar</source>
        <comment>45</comment>
        <translation>Esthar- Great Salt Lake</translation>
    </message>
    <message>
        <source>Côte Ouest - Esthar</source>
        <comment>46</comment>
        <translation>Esthar- West Coast</translation>
    </message>
    <message>
        <source>Mont Sollet - Esthar</source>
        <comment>47</comment>
        <translation>Esthar- Sollet Mountains</translation>
    </message>
    <message>
        <source>Vallée d&apos;Abadan - Esthar</source>
        <comment>48</comment>
        <translation>Esthar- Abadan Plains</translation>
    </message>
    <message>
        <source>Ile Minde - Esthar</source>
        <comment>49</comment>
        <translation>Esthar- Minde Island</translation>
    </message>
    <message>
        <source>Désert Kashkabald - Esthar</source>
        <comment>50</comment>
        <translation>Esthar- Kashkabald Desert</translation>
    </message>
    <message>
        <source>Ile Paradisiaque - Esthar</source>
        <comment>51</comment>
        <translation>Island Closest to Heaven</translation>
    </message>
    <message>
        <source>Pic de Talle - Esthar</source>
        <comment>52</comment>
        <translation>Esthar- Talle Mountains</translation>
    </message>
    <message>
        <source>Atoll Shalmal - Esthar</source>
        <comment>53</comment>
        <translation>Esthar- Shalmal Peninsula</translation>
    </message>
    <message>
        <source>Vallée de Lolestern - Centra</source>
        <comment>54</comment>
        <translation>Centra- Lolestern Plains</translation>
    </message>
    <message>
        <source>Aiguille d&apos;Almage - Centra</source>
        <comment>55</comment>
        <translation>Centra- Almaj Mountains</translation>
    </message>
    <message>
        <source>Vallon Lenown - Centra</source>
        <comment>56</comment>
        <translation>Centra- Lenown Plains</translation>
    </message>
    <message>
        <source>Cap de l&apos;espoir - Centra</source>
        <comment>57</comment>
        <translation>Centra- Cape of Good Hope</translation>
    </message>
    <message>
        <source>Mont Yorn - Centra</source>
        <comment>58</comment>
        <translation>Centra- Yorn Mountains</translation>
    </message>
    <message>
        <source>Ile Pampa - Esthar</source>
        <comment>59</comment>
        <translation>Esthar- Cactuar Island</translation>
    </message>
    <message>
        <source>Val Serengetti - Centra</source>
        <comment>60</comment>
        <translation>Centra- Serengetti Plains</translation>
    </message>
    <message>
        <source>Péninsule Nectalle - Centra</source>
        <comment>61</comment>
        <translation>Centra- Nectar Peninsula</translation>
    </message>
    <message>
        <source>Centra Crater - Centra</source>
        <comment>62</comment>
        <translation>Centra- Centra Crater</translation>
    </message>
    <message>
        <source>Ile Poccarahi - Centra</source>
        <comment>63</comment>
        <translation>Centra- Poccarahi Island</translation>
    </message>
    <message>
        <source>Bibliothèque - BGU</source>
        <comment>64</comment>
        <translation>B-Garden- Library</translation>
    </message>
    <message>
        <source>Entrée - BGU</source>
        <comment>65</comment>
        <translation>B-Garden- Front Gate</translation>
    </message>
    <message>
        <source>Salle de cours - BGU</source>
        <comment>66</comment>
        <translation>B-Garden- Classroom</translation>
    </message>
    <message>
        <source>Cafétéria - BGU</source>
        <comment>67</comment>
        <translation>B-Garden- Cafeteria</translation>
    </message>
    <message>
        <source>Niveau MD - BGU</source>
        <comment>68</comment>
        <translation>B-Garden- MD Level</translation>
    </message>
    <message>
        <source>Hall 1er étage - BGU</source>
        <comment>69</comment>
        <translation>B-Garden- 2F Hallway</translation>
    </message>
    <message>
        <source>Hall - BGU</source>
        <comment>70</comment>
        <translation>B-Garden- Hall</translation>
    </message>
    <message>
        <source>Infirmerie - BGU</source>
        <comment>71</comment>
        <translation>B-Garden- Infirmary</translation>
    </message>
    <message>
        <source>Dortoirs doubles - BGU</source>
        <comment>72</comment>
        <translation>B-Garden- Dormitory Double</translation>
    </message>
    <message>
        <source>Dortoirs simples - BGU</source>
        <comment>73</comment>
        <translation>B-Garden- Dormitory Single</translation>
    </message>
    <message>
        <source>Bureau proviseur - BGU</source>
        <comment>74</comment>
        <translation>B-Garden- Headmaster&apos;s Office</translation>
    </message>
    <message>
        <source>Parking - BGU</source>
        <comment>75</comment>
        <translation>B-Garden- Parking Lot</translation>
    </message>
    <message>
        <source>Salle de bal - BGU</source>
        <comment>76</comment>
        <translation>B-Garden- Ballroom</translation>
    </message>
    <message>
        <source>Campus - BGU</source>
        <comment>77</comment>
        <translation>B-Garden- Quad</translation>
    </message>
    <message>
        <source>Serre de combat - BGU</source>
        <comment>78</comment>
        <translation>B-Garden- Training Center</translation>
    </message>
    <message>
        <source>Zone secrète - BGU</source>
        <comment>79</comment>
        <translation>B-Garden- Secret Area</translation>
    </message>
    <message>
        <source>Corridor - BGU</source>
        <comment>80</comment>
        <translation>B-Garden- Hallway</translation>
    </message>
    <message>
        <source>Temple - BGU</source>
        <comment>81</comment>
        <translation>B-Garden- Master Room</translation>
    </message>
    <message>
        <source>Pont - BGU</source>
        <comment>82</comment>
        <translation>B-Garden- Deck</translation>
    </message>
    <message>
        <source>Villa Dincht - Balamb</source>
        <comment>83</comment>
        <translation>Balamb- The Dincht&apos;s</translation>
    </message>
    <message>
        <source>Hôtel - Balamb</source>
        <comment>84</comment>
        <translation>Balamb Hotel</translation>
    </message>
    <message>
        <source>Place centrale - Balamb</source>
        <comment>85</comment>
        <translation>Balamb- Town Square</translation>
    </message>
    <message>
        <source>Place de la gare - Balamb</source>
        <comment>86</comment>
        <translation>Balamb- Station Yard</translation>
    </message>
    <message>
        <source>Port - Balamb</source>
        <comment>87</comment>
        <translation>Balamb Harbor</translation>
    </message>
    <message>
        <source>Résidence - Balamb</source>
        <comment>88</comment>
        <translation>Balamb- Residence</translation>
    </message>
    <message>
        <source>Train</source>
        <comment>89</comment>
        <translation>Train</translation>
    </message>
    <message>
        <source>Voiture</source>
        <comment>90</comment>
        <translation>Car</translation>
    </message>
    <message>
        <source>Vaisseau</source>
        <comment>91</comment>
        <translation>Inside Ship</translation>
    </message>
    <message>
        <source>Mine de souffre</source>
        <comment>92</comment>
        <translation>Fire Cavern</translation>
    </message>
    <message>
        <source>Place du village - Dollet</source>
        <comment>93</comment>
        <translation>Dollet- Town Square</translation>
    </message>
    <message>
        <source>Zuma Beach</source>
        <comment>94</comment>
        <translation>Dollet- Lapin Beach</translation>
    </message>
    <message>
        <source>Port -Dollet</source>
        <comment>95</comment>
        <translation>Dollet Harbor</translation>
    </message>
    <message>
        <source>Pub - Dollet</source>
        <comment>96</comment>
        <translation>Dollet Pub</translation>
    </message>
    <message>
        <source>Hôtel - Dollet</source>
        <comment>97</comment>
        <translation>Dollet Hotel</translation>
    </message>
    <message>
        <source>Résidence - Dollet</source>
        <comment>98</comment>
        <translation>Dollet- Residence</translation>
    </message>
    <message>
        <source>Tour satellite - Dollet</source>
        <comment>99</comment>
        <translation>Dollet- Comm Tower</translation>
    </message>
    <message>
        <source>Refuge montagneux - Dollet</source>
        <comment>100</comment>
        <translation>Dollet- Mountain Hideout</translation>
    </message>
    <message>
        <source>Centre ville - Timber</source>
        <comment>101</comment>
        <translation>Timber- City Square</translation>
    </message>
    <message>
        <source>Chaîne de TV - Timber</source>
        <comment>102</comment>
        <translation>Timber TV Station</translation>
    </message>
    <message>
        <source>Base des Hiboux - Timber</source>
        <comment>103</comment>
        <translation>Timber- Forest Owls&apos; Base</translation>
    </message>
    <message>
        <source>Pub - Timber</source>
        <comment>104</comment>
        <translation>Timber Pub</translation>
    </message>
    <message>
        <source>Hôtel - Timber</source>
        <comment>105</comment>
        <translation>Timber Hotel</translation>
    </message>
    <message>
        <source>Train - Timber</source>
        <comment>106</comment>
        <translation>Timber- Train</translation>
    </message>
    <message>
        <source>Résidence - Timber</source>
        <comment>107</comment>
        <translation>Timber- Residence</translation>
    </message>
    <message>
        <source>Ecran géant - Timber</source>
        <comment>108</comment>
        <translation>Timber- TV Screen</translation>
    </message>
    <message>
        <source>Centre de presse - Timber</source>
        <comment>109</comment>
        <translation>Timber- Editorial Department</translation>
    </message>
    <message>
        <source>Forêt de Timber</source>
        <comment>110</comment>
        <translation>Timber Forest</translation>
    </message>
    <message>
        <source>Entrée - Fac deGalbadia</source>
        <comment>111</comment>
        <translation>Galbadia Garden- Front Gate</translation>
    </message>
    <message>
        <source>Station Fac de Galbadia</source>
        <comment>112</comment>
        <translation>G-Garden- Station</translation>
    </message>
    <message>
        <source>Hall - Fac de Galbadia</source>
        <comment>113</comment>
        <translation>G-Garden- Hall</translation>
    </message>
    <message>
        <source>Corridor - Fac de Galbadia</source>
        <comment>114</comment>
        <translation>G-Garden- Hallway</translation>
    </message>
    <message>
        <source>Salle d&apos;attente - Fac Galbadia</source>
        <comment>115</comment>
        <translation>G-Garden- Reception Room</translation>
    </message>
    <message>
        <source>Salle de cours - Fac Galbadia</source>
        <comment>116</comment>
        <translation>G-Garden- Classroom</translation>
    </message>
    <message>
        <source>Salle de réunion - Fac Galbadia</source>
        <comment>117</comment>
        <translation>G-Garden- Clubroom</translation>
    </message>
    <message>
        <source>Dortoirs - Fac de Galbadia</source>
        <comment>118</comment>
        <translation>G-Garden- Dormitory</translation>
    </message>
    <message>
        <source>Ascenseur - Fac de Galbadia</source>
        <comment>119</comment>
        <translation>G-Garden- Elevator Hall</translation>
    </message>
    <message>
        <source>Salle recteur - Fac Galbadia</source>
        <comment>120</comment>
        <translation>G-Garden- Master Room</translation>
    </message>
    <message>
        <source>Auditorium - Fac de Galbadia</source>
        <comment>121</comment>
        <translation>G-Garden- Auditorium</translation>
    </message>
    <message>
        <source>Stade - Fac de Galbadia</source>
        <comment>122</comment>
        <translation>G-Garden- Athletic Track</translation>
    </message>
    <message>
        <source>Stand - Fac de Galbadia</source>
        <comment>123</comment>
        <translation>G-Garden- Stand</translation>
    </message>
    <message>
        <source>2nde entrée - Fac Galbadia</source>
        <comment>124</comment>
        <translation>G-Garden- Back Entrance</translation>
    </message>
    <message>
        <source>Gymnase - Fac de Galbadia</source>
        <comment>125</comment>
        <translation>G-Garden- Gymnasium</translation>
    </message>
    <message>
        <source>Palais président - Deling City</source>
        <comment>126</comment>
        <translation>Deling- Presidential Residence</translation>
    </message>
    <message>
        <source>Manoir Caraway - Deling City</source>
        <comment>127</comment>
        <translation>Deling City- Caraway&apos;s Mansion</translation>
    </message>
    <message>
        <source>Gare - Deling City</source>
        <comment>128</comment>
        <translation>Deling City- Station Yard</translation>
    </message>
    <message>
        <source>Place centrale - Deling City</source>
        <comment>129</comment>
        <translation>Deling City- City Square</translation>
    </message>
    <message>
        <source>Hôtel - Deling City</source>
        <comment>130</comment>
        <translation>Deling City- Hotel</translation>
    </message>
    <message>
        <source>Bar - Deling City</source>
        <comment>131</comment>
        <translation>Deling City- Club</translation>
    </message>
    <message>
        <source>Sortie - Deling City</source>
        <comment>132</comment>
        <translation>Deling City- Gateway</translation>
    </message>
    <message>
        <source>Parade - Deling City</source>
        <comment>133</comment>
        <translation>Deling City- Parade</translation>
    </message>
    <message>
        <source>Egout - Deling City</source>
        <comment>134</comment>
        <translation>Deling City- Sewer</translation>
    </message>
    <message>
        <source>Prison du désert - Galbadia</source>
        <comment>135</comment>
        <translation>Galbadia D-District Prison</translation>
    </message>
    <message>
        <source>Désert</source>
        <comment>136</comment>
        <translation>Desert</translation>
    </message>
    <message>
        <source>Base des missiles</source>
        <comment>137</comment>
        <translation>Galbadia Missile Base</translation>
    </message>
    <message>
        <source>Village de Winhill</source>
        <comment>138</comment>
        <translation>Winhill Village</translation>
    </message>
    <message>
        <source>Pub - Winhill</source>
        <comment>139</comment>
        <translation>Winhill Pub</translation>
    </message>
    <message>
        <source>Maison vide - Winhill</source>
        <comment>140</comment>
        <translation>Winhill- Vacant House</translation>
    </message>
    <message>
        <source>Manoir - Winhill</source>
        <comment>141</comment>
        <translation>Winhill- Mansion</translation>
    </message>
    <message>
        <source>Résidence - Winhill</source>
        <comment>142</comment>
        <translation>Winhill- Residence</translation>
    </message>
    <message>
        <source>Hôtel - Winhill</source>
        <comment>143</comment>
        <translation>Winhill- Hotel</translation>
    </message>
    <message>
        <source>Voiture - Winhill</source>
        <comment>144</comment>
        <translation>Winhill- Car</translation>
    </message>
    <message>
        <source>Tombe du roi inconnu</source>
        <comment>145</comment>
        <translation>Tomb of the Unknown King</translation>
    </message>
    <message>
        <source>Horizon</source>
        <comment>146</comment>
        <translation>Fishermans Horizon</translation>
    </message>
    <message>
        <source>Habitations - Horizon</source>
        <comment>147</comment>
        <translation>FH- Residential Area</translation>
    </message>
    <message>
        <source>Ecrans solaires - Horizon</source>
        <comment>148</comment>
        <translation>FH- Sun Panel</translation>
    </message>
    <message>
        <source>Villa du maire - Horizon</source>
        <comment>149</comment>
        <translation>FH- Mayor&apos;s Residence</translation>
    </message>
    <message>
        <source>Usine - Horizon</source>
        <comment>150</comment>
        <translation>FH- Factory</translation>
    </message>
    <message>
        <source>Salle des fêtes - Horizon</source>
        <comment>151</comment>
        <translation>FH- Festival Grounds</translation>
    </message>
    <message>
        <source>Hôtel - Horizon</source>
        <comment>152</comment>
        <translation>FH- Hotel</translation>
    </message>
    <message>
        <source>Résidence - Horizon</source>
        <comment>153</comment>
        <translation>FH- Residence</translation>
    </message>
    <message>
        <source>Gare - Horizon</source>
        <comment>154</comment>
        <translation>FH- Station Yard</translation>
    </message>
    <message>
        <source>Aqueduc d&apos;Horizon</source>
        <comment>155</comment>
        <translation>FH- Horizon Bridge</translation>
    </message>
    <message>
        <source>Station balnéaire</source>
        <comment>156</comment>
        <translation>FH- Seaside Station</translation>
    </message>
    <message>
        <source>Salt Lake</source>
        <comment>157</comment>
        <translation>FH- Geat Salt Lake</translation>
    </message>
    <message>
        <source>Bâtiment mystérieux</source>
        <comment>158</comment>
        <translation>FH- Mystery Building</translation>
    </message>
    <message>
        <source>Esthar City</source>
        <comment>159</comment>
        <translation>Esthar- City</translation>
    </message>
    <message>
        <source>Laboratoire Geyser - Esthar</source>
        <comment>160</comment>
        <translation>Esthar- Odine&apos;s Laboratory</translation>
    </message>
    <message>
        <source>Aérodrome - Esthar</source>
        <comment>161</comment>
        <translation>Esthar- Airstation</translation>
    </message>
    <message>
        <source>Lunatic Pandora approche</source>
        <comment>162</comment>
        <translation>Lunatic Pandora Approaching</translation>
    </message>
    <message>
        <source>Résidence président - Esthar</source>
        <comment>163</comment>
        <translation>Esthar- Presidential Palace</translation>
    </message>
    <message>
        <source>Hall - Résidence président</source>
        <comment>164</comment>
        <translation>Presidential Palace- Hall</translation>
    </message>
    <message>
        <source>Couloir - Résidence président</source>
        <comment>165</comment>
        <translation>Presidential Palace- Hallway</translation>
    </message>
    <message>
        <source>Bureau - Résidence président</source>
        <comment>166</comment>
        <translation>Presidential Palace- Office</translation>
    </message>
    <message>
        <source>Accueil - Labo Geyser</source>
        <comment>167</comment>
        <translation>Dr. Odine&apos;s Laboratory- Lobby</translation>
    </message>
    <message>
        <source>Laboratoire Geyser</source>
        <comment>168</comment>
        <translation>Dr. Odine&apos;s Laboratory- Lab</translation>
    </message>
    <message>
        <source>Deleted</source>
        <comment>169</comment>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Lunar Gate</source>
        <comment>170</comment>
        <translation>Lunar Gate</translation>
    </message>
    <message>
        <source>Parvis - Lunar Gate</source>
        <comment>171</comment>
        <translation>Lunar Gate- Concourse</translation>
    </message>
    <message>
        <source>Glacière - Lunar gate</source>
        <comment>172</comment>
        <translation>Lunar Gate- Deep Freeze</translation>
    </message>
    <message>
        <source>Mausolée - Esthar</source>
        <comment>173</comment>
        <translation>Esthar Sorceress Memorial</translation>
    </message>
    <message>
        <source>Entrée - Mausolée</source>
        <comment>174</comment>
        <translation>Sorceress Memorial- Entrance</translation>
    </message>
    <message>
        <source>Pod de confinement -Mausolée</source>
        <comment>175</comment>
        <translation>Sorceress Memorial- Pod</translation>
    </message>
    <message>
        <source>Salle de contrôle - Mausolée</source>
        <comment>176</comment>
        <translation>Sorceress Memorial- Ctrl Room</translation>
    </message>
    <message>
        <source>Tears Point</source>
        <comment>177</comment>
        <translation>Tears&apos; Point</translation>
    </message>
    <message>
        <source>Labo Lunatic Pandora</source>
        <comment>178</comment>
        <translation>Lunatic Pandora Laboratory</translation>
    </message>
    <message>
        <source>Zone d&apos;atterrissage de secours</source>
        <comment>179</comment>
        <translation>Emergency Landing Zone</translation>
    </message>
    <message>
        <source>Zone d&apos;atterrissage officielle</source>
        <comment>180</comment>
        <translation>Spaceship Landing Zone</translation>
    </message>
    <message>
        <source>Lunatic Pandora</source>
        <comment>181</comment>
        <translation>Lunatic Pandora</translation>
    </message>
    <message>
        <source>Site des fouilles - Centra</source>
        <comment>182</comment>
        <translation>Centra- Excavation Site</translation>
    </message>
    <message>
        <source>Orphelinat</source>
        <comment>183</comment>
        <translation>Edea&apos;s House</translation>
    </message>
    <message>
        <source>Salle de jeux - Orphelinat</source>
        <comment>184</comment>
        <translation>Edea&apos;s House- Playroom</translation>
    </message>
    <message>
        <source>Dortoir - Orphelinat</source>
        <comment>185</comment>
        <translation>Edea&apos;s House- Bedroom</translation>
    </message>
    <message>
        <source>Jardin - Orphelinat</source>
        <comment>186</comment>
        <translation>Edea&apos;s House- Backyard</translation>
    </message>
    <message>
        <source>Front de mer - Orphelinat</source>
        <comment>187</comment>
        <translation>Edea&apos;s House- Oceanside</translation>
    </message>
    <message>
        <source>Champ - Orphelinat</source>
        <comment>188</comment>
        <translation>Edea&apos;s House- Flower Field</translation>
    </message>
    <message>
        <source>Ruines de Centra</source>
        <comment>189</comment>
        <translation>Centra Ruins</translation>
    </message>
    <message>
        <source>Entrée - Fac de Trabia</source>
        <comment>190</comment>
        <translation>Trabia Garden- Front Gate</translation>
    </message>
    <message>
        <source>Cimetière - Fac deTrabia</source>
        <comment>191</comment>
        <translation>T-Garden- Cemetery</translation>
    </message>
    <message>
        <source>Garage - Fac de Trabia</source>
        <comment>192</comment>
        <translation>T-Garden- Garage</translation>
    </message>
    <message>
        <source>Campus - Fac Trabia</source>
        <comment>193</comment>
        <translation>T-Garden- Festival Stage</translation>
    </message>
    <message>
        <source>Amphithéatre - Fac de Trabia</source>
        <comment>194</comment>
        <translation>T-Garden- Classroom</translation>
    </message>
    <message>
        <source>Stade - Fac de Trabia</source>
        <comment>195</comment>
        <translation>T-Garden- Athletic Ground</translation>
    </message>
    <message>
        <source>Dôme mystérieux</source>
        <comment>196</comment>
        <translation>Mystery Dome</translation>
    </message>
    <message>
        <source>Ville du désert - Shumi Village</source>
        <comment>197</comment>
        <translation>Shumi Village- Desert Village</translation>
    </message>
    <message>
        <source>Ascenseur - Shumi Village</source>
        <comment>198</comment>
        <translation>Shumi Village- Elevator</translation>
    </message>
    <message>
        <source>Shumi Village</source>
        <comment>199</comment>
        <translation>Shumi Village- Village</translation>
    </message>
    <message>
        <source>Habitation - Shumi Village</source>
        <comment>200</comment>
        <translation>Shumi Village- Residence</translation>
    </message>
    <message>
        <source>Résidence - Shumi Village</source>
        <comment>201</comment>
        <translation>Shumi Village- Residence</translation>
    </message>
    <message>
        <source>Habitat - Shumi Village</source>
        <comment>202</comment>
        <translation>Shumi Village- Residence</translation>
    </message>
    <message>
        <source>Hôtel - Shumi Village</source>
        <comment>203</comment>
        <translation>Shumi Village- Hotel</translation>
    </message>
    <message>
        <source>Trabia canyon</source>
        <comment>204</comment>
        <translation>Trabia Canyon</translation>
    </message>
    <message>
        <source>Vaisseau des Seeds blancs</source>
        <comment>205</comment>
        <translation>White SeeD Ship</translation>
    </message>
    <message>
        <source>Navire des Seeds Blancs</source>
        <comment>206</comment>
        <translation>White SeeD Ship</translation>
    </message>
    <message>
        <source>Cabine - Navire Seeds blancs</source>
        <comment>207</comment>
        <translation>White SeeD Ship- Cabin</translation>
    </message>
    <message>
        <source>Cockpit - Hydre</source>
        <comment>208</comment>
        <translation>Ragnarok- Cockpit</translation>
    </message>
    <message>
        <source>Siège passager - Hydre</source>
        <comment>209</comment>
        <translation>Ragnarok- Passenger Seat</translation>
    </message>
    <message>
        <source>Couloir - Hydre</source>
        <comment>210</comment>
        <translation>Ragnarok- Aisle</translation>
    </message>
    <message>
        <source>Hangar - Hydre</source>
        <comment>211</comment>
        <translation>Ragnarok- Hangar</translation>
    </message>
    <message>
        <source>Accès - Hydre</source>
        <comment>212</comment>
        <translation>Ragnarok- Entrance</translation>
    </message>
    <message>
        <source>Air Room - Hydre</source>
        <comment>213</comment>
        <translation>Ragnarok- Air Room</translation>
    </message>
    <message>
        <source>Salle de pression - Hydre</source>
        <comment>214</comment>
        <translation>Ragnarok- Space Hatch</translation>
    </message>
    <message>
        <source>Centre de recherches Deep Sea</source>
        <comment>215</comment>
        <translation>Deep Sea Research Center</translation>
    </message>
    <message>
        <source>Laboratoire - Deep Sea</source>
        <comment>216</comment>
        <translation>Deep Sea Research Center- Lb</translation>
    </message>
    <message>
        <source>Salle de travail - Deep Sea</source>
        <comment>217</comment>
        <translation>Deep Sea Research Center- Lv</translation>
    </message>
    <message>
        <source>Fouilles - Deep Sea</source>
        <comment>218</comment>
        <translation>Deep Sea Deposit</translation>
    </message>
    <message>
        <source>Salle de contrôle - Base lunaire</source>
        <comment>219</comment>
        <translation>Lunar Base- Control Room</translation>
    </message>
    <message>
        <source>Centre médical - Base lunaire</source>
        <comment>220</comment>
        <translation>Lunar Base- Medical Room</translation>
    </message>
    <message>
        <source>Pod - Base lunaire</source>
        <comment>221</comment>
        <translation>Lunar Base- Pod</translation>
    </message>
    <message>
        <source>Dock - Base lunaire</source>
        <comment>222</comment>
        <translation>Lunar Base- Dock</translation>
    </message>
    <message>
        <source>Passage - Base lunaire</source>
        <comment>223</comment>
        <translation>Lunar Base- Passageway</translation>
    </message>
    <message>
        <source>Vestiaire - Base lunaire</source>
        <comment>224</comment>
        <translation>Lunar Base- Locker</translation>
    </message>
    <message>
        <source>Habitats - Base lunaire</source>
        <comment>225</comment>
        <translation>Lunar Base- Residential Zone</translation>
    </message>
    <message>
        <source>Hyper Espace</source>
        <comment>226</comment>
        <translation>Outer Space</translation>
    </message>
    <message>
        <source>Forêt Chocobo</source>
        <comment>227</comment>
        <translation>Chocobo Forest</translation>
    </message>
    <message>
        <source>Jungle</source>
        <comment>228</comment>
        <translation>Wilderness</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Vestibule</source>
        <comment>229</comment>
        <translation>Ultimecia Castle- Hall</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Hall</source>
        <comment>230</comment>
        <translation>Ultimecia Castle- Grand Hall</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Terrasse</source>
        <comment>231</comment>
        <translation>Ultimecia Castle- Terrace</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Cave</source>
        <comment>232</comment>
        <translation>Ultimecia Castle- Wine Cellar</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Couloir</source>
        <comment>233</comment>
        <translation>Ultimecia Castle- Passageway</translation>
    </message>
    <message>
        <source>Elévateur - Citadelle</source>
        <comment>234</comment>
        <translation>Ultimecia Castle- Elevator Hall</translation>
    </message>
    <message>
        <source>Escalier - Citadelle d&apos;Ultimecia</source>
        <comment>235</comment>
        <translation>Ultimecia Castle- Stairway Hall</translation>
    </message>
    <message>
        <source>Salle du trésor - Citadelle</source>
        <comment>236</comment>
        <translation>Ultimecia Castle- Treasure Rm</translation>
    </message>
    <message>
        <source>Salle de rangement - Citadelle</source>
        <comment>237</comment>
        <translation>Ultimecia Castle- Storage Room</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Galerie</source>
        <comment>238</comment>
        <translation>Ultimecia Castle- Art Gallery</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Ecluse</source>
        <comment>239</comment>
        <translation>Ultimecia Castle- Flood Gate</translation>
    </message>
    <message>
        <source>Citadelle - Armurerie</source>
        <comment>240</comment>
        <translation>Ultimecia Castle- Armory</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Prison</source>
        <comment>241</comment>
        <translation>Ultimecia Castle- Prison Cell</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Fossé</source>
        <comment>242</comment>
        <translation>Ultimecia Castle- Waterway</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Jardin</source>
        <comment>243</comment>
        <translation>Ultimecia Castle- Courtyard</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia - Chapelle</source>
        <comment>244</comment>
        <translation>Ultimecia Castle- Chapel</translation>
    </message>
    <message>
        <source>Clocher - Citadelle d&apos;Ultimecia</source>
        <comment>245</comment>
        <translation>Ultimecia Castle- Clock Tower</translation>
    </message>
    <message>
        <source>Chambre d&apos;Ultimecia - Citadelle</source>
        <comment>246</comment>
        <translation>Ultimecia Castle- Master Room</translation>
    </message>
    <message>
        <source>Citadelle d&apos;Ultimecia</source>
        <comment>248</comment>
        <translation>Ultimecia Castle</translation>
    </message>
    <message>
        <source>Salle d&apos;initiation</source>
        <comment>249</comment>
        <translation>Commencement Room</translation>
    </message>
    <message>
        <source>Reine des cartes</source>
        <comment>250</comment>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Pistolame</source>
        <translation>Revolver</translation>
    </message>
    <message>
        <source>Nacre Blade</source>
        <translation>Shear Trigger</translation>
    </message>
    <message>
        <source>Dragon Blade</source>
        <translation>Cutting Trigger</translation>
    </message>
    <message>
        <source>Sabreur</source>
        <translation>Flame Saber</translation>
    </message>
    <message>
        <source>Katana</source>
        <translation>Twin Lance</translation>
    </message>
    <message>
        <source>Kendo</source>
        <translation>Punishment</translation>
    </message>
    <message>
        <source>Lionheart</source>
        <translation>Lion Heart</translation>
    </message>
    <message>
        <source>Metal Gloves</source>
        <translation>Metal Knuckle</translation>
    </message>
    <message>
        <source>Maverick</source>
        <translation>Maverick</translation>
    </message>
    <message>
        <source>Gauntlets</source>
        <translation>Gauntlet</translation>
    </message>
    <message>
        <source>Ehrgeiz</source>
        <translation>Ehrgeiz</translation>
    </message>
    <message>
        <source>W.W.West</source>
        <translation>Valiant</translation>
    </message>
    <message>
        <source>Roosevelt</source>
        <translation>Ulysses</translation>
    </message>
    <message>
        <source>Bertha</source>
        <translation>Bismarck</translation>
    </message>
    <message>
        <source>Steel Gun</source>
        <translation>Exeter</translation>
    </message>
    <message>
        <source>Gibet</source>
        <translation>Chain Whip</translation>
    </message>
    <message>
        <source>Totally S.M.</source>
        <translation>Slaying Tail</translation>
    </message>
    <message>
        <source>Red Scorpio</source>
        <translation>Red Scorpion</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Save the Queen</translation>
    </message>
    <message>
        <source>Rotator</source>
        <translation>Pinwheel</translation>
    </message>
    <message>
        <source>Walkyrie</source>
        <translation>Valkyrie</translation>
    </message>
    <message>
        <source>Ninja Sun</source>
        <translation>Rising Sun</translation>
    </message>
    <message>
        <source>Ptérodactyle</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Tronçonneur</source>
        <translation>Shooting Star</translation>
    </message>
    <message>
        <source>Nunchak Red</source>
        <translation>Flail</translation>
    </message>
    <message>
        <source>Nunchak Blue</source>
        <translation>Morning Star</translation>
    </message>
    <message>
        <source>Islam Star</source>
        <translation>Crescent Wish</translation>
    </message>
    <message>
        <source>Sagaie</source>
        <translation>Strange Vision</translation>
    </message>
    <message>
        <source>Hyperion</source>
        <translation>Hyperion</translation>
    </message>
    <message>
        <source>Nada</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Kalachnikov</source>
        <translation>Machine Gun</translation>
    </message>
    <message>
        <source>Katal</source>
        <translation>Katal</translation>
    </message>
    <message>
        <source>Harpoon</source>
        <translation>Harpoon</translation>
    </message>
    <message>
        <source>Squall</source>
        <translation>Squall</translation>
    </message>
    <message>
        <source>Zell</source>
        <translation>Zell</translation>
    </message>
    <message>
        <source>Irvine</source>
        <translation>Irvine</translation>
    </message>
    <message>
        <source>Quistis</source>
        <translation>Quistis</translation>
    </message>
    <message>
        <source>Linoa</source>
        <translation>Rinoa</translation>
    </message>
    <message>
        <source>Selphie</source>
        <translation>Selphie</translation>
    </message>
    <message>
        <source>Seifer</source>
        <translation>Seifer</translation>
    </message>
    <message>
        <source>Edea</source>
        <translation>Edea</translation>
    </message>
    <message>
        <source>Laguna</source>
        <translation>Laguna</translation>
    </message>
    <message>
        <source>Kiros</source>
        <translation>Kiros</translation>
    </message>
    <message>
        <source>Ward</source>
        <translation>Ward</translation>
    </message>
    <message>
        <source>Cronos</source>
        <translation>Griever</translation>
    </message>
    <message>
        <source>Boko</source>
        <translation>Boko</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Angelo</translation>
    </message>
    <message>
        <source>Golgotha</source>
        <comment>gf</comment>
        <translation>Quezacotl</translation>
    </message>
    <message>
        <source>Shiva</source>
        <comment>gf</comment>
        <translation>Shiva</translation>
    </message>
    <message>
        <source>Ifrit</source>
        <comment>gf</comment>
        <translation>Ifrit</translation>
    </message>
    <message>
        <source>Ondine</source>
        <comment>gf</comment>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Taurus</source>
        <comment>gf</comment>
        <translation>Brothers</translation>
    </message>
    <message>
        <source>Nosferatu</source>
        <comment>gf</comment>
        <translation>Diablos</translation>
    </message>
    <message>
        <source>Ahuri</source>
        <comment>gf</comment>
        <translation>Carbuncle</translation>
    </message>
    <message>
        <source>Leviathan</source>
        <comment>gf</comment>
        <translation>Leviathan</translation>
    </message>
    <message>
        <source>Zéphyr</source>
        <comment>gf</comment>
        <translation>Pandemona</translation>
    </message>
    <message>
        <source>Cerberus</source>
        <comment>gf</comment>
        <translation>Cerberus</translation>
    </message>
    <message>
        <source>Alexander</source>
        <comment>gf</comment>
        <translation>Alexander</translation>
    </message>
    <message>
        <source>Helltrain</source>
        <comment>gf</comment>
        <translation>Doomtrain</translation>
    </message>
    <message>
        <source>Bahamut</source>
        <comment>gf</comment>
        <translation>Bahamut</translation>
    </message>
    <message>
        <source>Pampa</source>
        <comment>gf</comment>
        <translation>Cactuar</translation>
    </message>
    <message>
        <source>Tomberry</source>
        <comment>gf</comment>
        <translation>Tonberry</translation>
    </message>
    <message>
        <source>Orbital</source>
        <comment>gf</comment>
        <translation>Eden</translation>
    </message>
    <message>
        <source>Top Punch</source>
        <translation>Punch Rush</translation>
    </message>
    <message>
        <source>Feinte</source>
        <translation>Booya</translation>
    </message>
    <message>
        <source>Achille</source>
        <translation>Heel Drop</translation>
    </message>
    <message>
        <source>Forcing</source>
        <translation>Mach Kick</translation>
    </message>
    <message>
        <source>Delphinium</source>
        <translation>Dolphin Blow</translation>
    </message>
    <message>
        <source>Apesanteur</source>
        <translation>Meteor Strike</translation>
    </message>
    <message>
        <source>Fahreinheit</source>
        <translation>Burning Rave</translation>
    </message>
    <message>
        <source>Stratosphère</source>
        <translation>Meteor Barret</translation>
    </message>
    <message>
        <source>Trapèze</source>
        <translation>Different Beat</translation>
    </message>
    <message>
        <source>Global Wave</source>
        <translation>My Final Heaven</translation>
    </message>
    <message>
        <source>Furioso</source>
        <translation>Normal Shot</translation>
    </message>
    <message>
        <source>Fluxion</source>
        <translation>Scatter Shot</translation>
    </message>
    <message>
        <source>Fracas</source>
        <translation>Dark Shot</translation>
    </message>
    <message>
        <source>Fusion</source>
        <translation>Flame Shot</translation>
    </message>
    <message>
        <source>Barbacane</source>
        <translation>Canister Shot</translation>
    </message>
    <message>
        <source>Mach 4</source>
        <translation>Quick Shot</translation>
    </message>
    <message>
        <source>Apogée</source>
        <translation>Armor Shot</translation>
    </message>
    <message>
        <source>Percuteur</source>
        <translation>Hyper Shot</translation>
    </message>
    <message>
        <source>Fovéa</source>
        <translation>Laser Eye</translation>
    </message>
    <message>
        <source>Ultra Waves</source>
        <translation>Ultra Waves</translation>
    </message>
    <message>
        <source>Firmament</source>
        <translation>Electrocute</translation>
    </message>
    <message>
        <source>Freak</source>
        <translation>LV?Death</translation>
    </message>
    <message>
        <source>Dégénérator</source>
        <translation>Degenerator</translation>
    </message>
    <message>
        <source>Fréon</source>
        <translation>Aqua Breath</translation>
    </message>
    <message>
        <source>Micro Missiles</source>
        <translation>Micro Missiles</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acid</translation>
    </message>
    <message>
        <source>Mitraille</source>
        <translation>Gatling Gun</translation>
    </message>
    <message>
        <source>Dead Heat</source>
        <translation>Fire Breath</translation>
    </message>
    <message>
        <source>Infection</source>
        <translation>Bad Breath</translation>
    </message>
    <message>
        <source>Mistral</source>
        <translation>White Wind</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Homing Laser</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mighty Guard</translation>
    </message>
    <message>
        <source>Shockwave</source>
        <translation>Ray-Bomb</translation>
    </message>
    <message>
        <source>Outerspace</source>
        <translation>Shockwave Pulsar</translation>
    </message>
    <message>
        <source>Dingo</source>
        <translation>Angelo Rush</translation>
    </message>
    <message>
        <source>Shepherd</source>
        <translation>Angelo Recover</translation>
    </message>
    <message>
        <source>Dachshund</source>
        <translation>Angelo Reverse</translation>
    </message>
    <message>
        <source>Borzoï</source>
        <translation>Angelo Search</translation>
    </message>
    <message>
        <source>Laïka</source>
        <translation>Angelo Cannon</translation>
    </message>
    <message>
        <source>Nordfolk</source>
        <translation>Angelo Strike</translation>
    </message>
    <message>
        <source>Sélénium</source>
        <translation>Invincible Moon</translation>
    </message>
    <message>
        <source>Phantasm</source>
        <translation>Wishing Star</translation>
    </message>
    <message>
        <source>Bogomile</source>
        <translation>Geezard</translation>
    </message>
    <message>
        <source>Fungus</source>
        <translation>Funguar</translation>
    </message>
    <message>
        <source>Elmidea</source>
        <translation>Bite Bug</translation>
    </message>
    <message>
        <source>Nocturnus</source>
        <translation>Red Bat</translation>
    </message>
    <message>
        <source>Incube</source>
        <translation>Blobra</translation>
    </message>
    <message>
        <source>Aphide</source>
        <translation>Gayla</translation>
    </message>
    <message>
        <source>Elastos</source>
        <translation>Gesper</translation>
    </message>
    <message>
        <source>Diodon</source>
        <translation>Fastitocalon-F</translation>
    </message>
    <message>
        <source>Carnidea</source>
        <translation>Blood Soul</translation>
    </message>
    <message>
        <source>Larva</source>
        <translation>Caterchipillar</translation>
    </message>
    <message>
        <source>Gallus</source>
        <translation>Cockatrice</translation>
    </message>
    <message>
        <source>Orchida</source>
        <translation>Grat</translation>
    </message>
    <message>
        <source>Schizoïd</source>
        <translation>Buel</translation>
    </message>
    <message>
        <source>Licorne</source>
        <translation>Mesmerize</translation>
    </message>
    <message>
        <source>Xylopode</source>
        <translation>Glacial Eye</translation>
    </message>
    <message>
        <source>Koatl</source>
        <translation>Belhelmel</translation>
    </message>
    <message>
        <source>Malaku</source>
        <translation>Thrustaevis</translation>
    </message>
    <message>
        <source>Arconada</source>
        <translation>Anacondaur</translation>
    </message>
    <message>
        <source>Formicide</source>
        <translation>Creeps</translation>
    </message>
    <message>
        <source>Feng</source>
        <translation>Grendel</translation>
    </message>
    <message>
        <source>Héra</source>
        <translation>Jelleye</translation>
    </message>
    <message>
        <source>Selek</source>
        <translation>Grand Mantis</translation>
    </message>
    <message>
        <source>Weevil</source>
        <translation>Forbidden</translation>
    </message>
    <message>
        <source>Scavenger</source>
        <translation>Armadodo</translation>
    </message>
    <message>
        <source>Adéphage</source>
        <translation>Tri-Face</translation>
    </message>
    <message>
        <source>Phantom</source>
        <translation>Fastitocalon</translation>
    </message>
    <message>
        <source>Satyrux</source>
        <translation>Snow Lion</translation>
    </message>
    <message>
        <source>Trogiidae</source>
        <translation>Ochu</translation>
    </message>
    <message>
        <source>Barbarian</source>
        <translation>SAM08G</translation>
    </message>
    <message>
        <source>Berserker</source>
        <translation>Death Claw</translation>
    </message>
    <message>
        <source>Pampa</source>
        <comment>card</comment>
        <translation>Cactuar</translation>
    </message>
    <message>
        <source>Tomberry</source>
        <comment>card</comment>
        <translation>Tonberry</translation>
    </message>
    <message>
        <source>Célébis</source>
        <translation>Abyss Worm</translation>
    </message>
    <message>
        <source>Eiffel</source>
        <translation>Turtapod</translation>
    </message>
    <message>
        <source>Cariatide</source>
        <translation>Vysage</translation>
    </message>
    <message>
        <source>T-Rex</source>
        <translation>T-Rexaur</translation>
    </message>
    <message>
        <source>Succube</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>Tikal</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Wendigo</source>
        <translation>Wendigo</translation>
    </message>
    <message>
        <source>Marsupial</source>
        <translation>Torama</translation>
    </message>
    <message>
        <source>Draconus</source>
        <translation>Imp</translation>
    </message>
    <message>
        <source>Moloch</source>
        <translation>Blue Dragon</translation>
    </message>
    <message>
        <source>Ao</source>
        <translation>Adamantoise</translation>
    </message>
    <message>
        <source>Polyphage</source>
        <translation>Hexadragon</translation>
    </message>
    <message>
        <source>Ekarissor</source>
        <translation>Iron Giant</translation>
    </message>
    <message>
        <source>Kanibal</source>
        <translation>Behemoth</translation>
    </message>
    <message>
        <source>Chimaira</source>
        <translation>Chimera</translation>
    </message>
    <message>
        <source>Koyo K</source>
        <translation>PuPu</translation>
    </message>
    <message>
        <source>Protesis</source>
        <translation>Elastoid</translation>
    </message>
    <message>
        <source>Pikasso</source>
        <translation>GIM47N</translation>
    </message>
    <message>
        <source>Xylomid</source>
        <translation>Malboro</translation>
    </message>
    <message>
        <source>Griffon</source>
        <translation>Ruby Dragon</translation>
    </message>
    <message>
        <source>Sulfor</source>
        <translation>Elnoyle</translation>
    </message>
    <message>
        <source>Tomberry Sr</source>
        <translation>Tonberry King</translation>
    </message>
    <message>
        <source>Wedge/Biggs</source>
        <translation>Wedge, Biggs</translation>
    </message>
    <message>
        <source>Fujin/Raijin</source>
        <translation>Fujin, Raijin</translation>
    </message>
    <message>
        <source>Sulfura</source>
        <translation>Elvoret</translation>
    </message>
    <message>
        <source>Goliath</source>
        <translation>X-ATM092</translation>
    </message>
    <message>
        <source>Lygus</source>
        <translation>Granaldo</translation>
    </message>
    <message>
        <source>Ecorché</source>
        <translation>Gerogero</translation>
    </message>
    <message>
        <source>Iguanor</source>
        <translation>Iguion</translation>
    </message>
    <message>
        <source>Hornet</source>
        <translation>Abadon</translation>
    </message>
    <message>
        <source>Flotix</source>
        <translation>Trauma</translation>
    </message>
    <message>
        <source>Cyanide</source>
        <translation>Oilboyle</translation>
    </message>
    <message>
        <source>Shumi</source>
        <translation>Shumi Tribe</translation>
    </message>
    <message>
        <source>Krystal</source>
        <translation>Krysta</translation>
    </message>
    <message>
        <source>Alienator</source>
        <translation>Propagator</translation>
    </message>
    <message>
        <source>Pampa Senior</source>
        <translation>Jumbo Cactuar</translation>
    </message>
    <message>
        <source>Acron</source>
        <translation>Tri-Point</translation>
    </message>
    <message>
        <source>Agamemnon</source>
        <translation>Gargantua</translation>
    </message>
    <message>
        <source>Anakronox</source>
        <translation>Mobile Type 8</translation>
    </message>
    <message>
        <source>Mithra</source>
        <translation>Sphinxara</translation>
    </message>
    <message>
        <source>Acarnan</source>
        <translation>Tiamat</translation>
    </message>
    <message>
        <source>Omniborg</source>
        <translation>BGH251F2</translation>
    </message>
    <message>
        <source>Attila</source>
        <translation>Red Giant</translation>
    </message>
    <message>
        <source>Fabryce</source>
        <translation>Catoblepas</translation>
    </message>
    <message>
        <source>Monarch</source>
        <translation>Ultima Weapon</translation>
    </message>
    <message>
        <source>Grochocobo</source>
        <comment>card</comment>
        <translation>Chubby Chocobo</translation>
    </message>
    <message>
        <source>Angel</source>
        <comment>card</comment>
        <translation>Angelo</translation>
    </message>
    <message>
        <source>Gilgamesh</source>
        <comment>card</comment>
        <translation>Gilgamesh</translation>
    </message>
    <message>
        <source>Minimog</source>
        <comment>card</comment>
        <translation>MiniMog</translation>
    </message>
    <message>
        <source>Chicobo</source>
        <comment>card</comment>
        <translation>Chicobo</translation>
    </message>
    <message>
        <source>Golgotha</source>
        <comment>card</comment>
        <translation>Quezacotl</translation>
    </message>
    <message>
        <source>Shiva</source>
        <comment>card</comment>
        <translation>Shiva</translation>
    </message>
    <message>
        <source>Ifrit</source>
        <comment>card</comment>
        <translation>Ifrit</translation>
    </message>
    <message>
        <source>Ondine</source>
        <comment>card</comment>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Tauros</source>
        <comment>card</comment>
        <translation>Sacred</translation>
    </message>
    <message>
        <source>Taurux</source>
        <comment>card</comment>
        <translation>Minotaur</translation>
    </message>
    <message>
        <source>Ahuri</source>
        <comment>card</comment>
        <translation>Carbuncle</translation>
    </message>
    <message>
        <source>Nosferatu</source>
        <comment>card</comment>
        <translation>Diablos</translation>
    </message>
    <message>
        <source>Léviathan</source>
        <comment>card</comment>
        <translation>Leviathan</translation>
    </message>
    <message>
        <source>Odin</source>
        <comment>card</comment>
        <translation>Odin</translation>
    </message>
    <message>
        <source>Zéphyr</source>
        <comment>card</comment>
        <translation>Pandemona</translation>
    </message>
    <message>
        <source>Cerbères</source>
        <translation>Cerberus</translation>
    </message>
    <message>
        <source>Alexander</source>
        <comment>card</comment>
        <translation>Alexander</translation>
    </message>
    <message>
        <source>Phénix</source>
        <comment>card</comment>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Bahamut</source>
        <comment>card</comment>
        <translation>Bahamut</translation>
    </message>
    <message>
        <source>Helltrain</source>
        <comment>card</comment>
        <translation>Doomtrain</translation>
    </message>
    <message>
        <source>Orbital</source>
        <comment>card</comment>
        <translation>Eden</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source> :</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>Restaurer une version précédente</source>
        <translation>Restore an earlier version</translation>
    </message>
    <message>
        <source>Choisissez la version à remettre en place ; le fichier actuel est gardé comme les autres.</source>
        <translation>Choose the version to put back; the current file is kept like the others.</translation>
    </message>
    <message>
        <source>%1 — %2 (%3 octets)</source>
        <translation>%1 — %2 (%3 bytes)</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SaveWidget</name>
    <message>
        <source>Sauvegarde supprimée</source>
        <translation>Deleted save</translation>
    </message>
    <message>
        <source>Cette sauvegarde a été supprimée, voulez-vous tenter de la réparer ? (succès non garanti)</source>
        <translation>This save has been deleted. Do you want to try to repair it? (success not guaranteed)</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Exporter en sauv. PC...</source>
        <translation>Export as PC save...</translation>
    </message>
    <message>
        <source>Propriétés...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>Bloc Disponible</source>
        <translation>Free Block</translation>
    </message>
    <message>
        <source>Sauvegarde invalide</source>
        <translation>Invalid save</translation>
    </message>
    <message>
        <source>Emplacement vide</source>
        <translation>Empty slot</translation>
    </message>
    <message>
        <source>bloc lié à la sauvegarde %1</source>
        <translation>block linked to save %1</translation>
    </message>
    <message>
        <source>NV%1</source>
        <translation>LV%1</translation>
    </message>
    <message>
        <source>Réparation du slot %1</source>
        <translation>Repair slot %1</translation>
    </message>
    <message>
        <source>Suppression du slot %1</source>
        <translation>Delete slot %1</translation>
    </message>
    <message>
        <source>Propriétés du slot %1</source>
        <translation>Properties of slot %1</translation>
    </message>
</context>
<context>
    <name>Savecard</name>
    <message>
        <source>Le fichier metadata.xml n&apos;a pas pu être écrit.</source>
        <translation>The metadata.xml file could not be written.</translation>
    </message>
    <message>
        <source>L&apos;élément savefile de ce fichier n&apos;a pas de signature et d&apos;horodatage en texte simple.</source>
        <translation>This file&apos;s savefile element has no signature and timestamp as plain text.</translation>
    </message>
    <message>
        <source>Le fichier metadata.xml a plusieurs éléments savefile pour ce fichier (num=&quot;%1&quot; slot=&quot;%2&quot;).</source>
        <translation>The metadata.xml file has several savefile elements for this file (num=&quot;%1&quot; slot=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Le fichier metadata.xml n&apos;a pas d&apos;élément savefile pour ce fichier (num=&quot;%1&quot; slot=&quot;%2&quot;).</source>
        <translation>The metadata.xml file has no savefile element for this file (num=&quot;%1&quot; slot=&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Le fichier metadata.xml n&apos;est pas un document XML lisible.</source>
        <translation>The metadata.xml file is not a readable XML document.</translation>
    </message>
    <message>
        <source>Le fichier metadata.xml contient une déclaration de type de document (DTD), que le lanceur n&apos;écrit pas : il n&apos;est pas lu.</source>
        <translation>The metadata.xml file holds a document type declaration (DTD), which the launcher does not write: it is not read.</translation>
    </message>
    <message>
        <source>Le fichier metadata.xml est trop grand (plus de 1 Mo) pour être celui du lanceur : il n&apos;est pas lu.</source>
        <translation>The metadata.xml file is too large (over 1 MB) to be the launcher&apos;s: it is not read.</translation>
    </message>
    <message>
        <source>Le fichier metadata.xml est vide.</source>
        <translation>The metadata.xml file is empty.</translation>
    </message>
    <message>
        <source>Le fichier metadata.xml ne peut pas être lu.</source>
        <translation>The metadata.xml file cannot be read.</translation>
    </message>
    <message>
        <source>Le dossier n&apos;a pas de fichier metadata.xml.</source>
        <translation>The folder has no metadata.xml file.</translation>
    </message>
    <message>
        <source>Le nom du dossier ne donne pas l&apos;identifiant du joueur (le texte après le dernier « _ » de « user_&lt;identifiant&gt; ») qui entre dans la signature.</source>
        <translation>The folder&apos;s name does not give the player&apos;s id (the text after the last “_” of “user_&lt;id&gt;”) that goes into the signature.</translation>
    </message>
    <message>
        <source>La sauvegarde est écrite, mais sa signature n&apos;a pas pu être mise à jour dans metadata.xml : le lanceur du jeu pourrait la supprimer.
%1
%2</source>
        <translation>The save is written, but its signature could not be updated in metadata.xml: the game&apos;s launcher may discard it.
%1
%2</translation>
    </message>
    <message>
        <source>Signature du lanceur</source>
        <translation>Launcher signature</translation>
    </message>
    <message>
        <source>La signature de metadata.xml ne correspond pas au contenu de %1 : le lanceur du jeu pourrait supprimer ces sauvegardes.
La signature d&apos;une sauvegarde est recalculée quand elle est enregistrée.</source>
        <translation>The signature in metadata.xml does not match the contents of %1: the game&apos;s launcher may discard these saves.
A save&apos;s signature is computed again when it is saved.</translation>
    </message>
    <message>
        <source>%1 est le fichier de Chocobo World, pas une sauvegarde : il n&apos;est pas ouvert et reste tel quel.</source>
        <translation>%1 is the Chocobo World file, not a save: it is not opened and stays as it is.</translation>
    </message>
    <message>
        <source>Fichier tronqué</source>
        <translation>Truncated file</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête avant la fin des sauvegardes des blocs %1 : elles sont incomplètes et ne peuvent pas être enregistrées.</source>
        <translation>The file ends before the end of the saves of blocks %1: they are incomplete and cannot be saved.</translation>
    </message>
    <message>
        <source>Ce fichier PSV contient une sauvegarde PlayStation 2 : seules les sauvegardes PlayStation peuvent être ouvertes.</source>
        <translation>This PSV file holds a PlayStation 2 save: only PlayStation saves can be opened.</translation>
    </message>
    <message>
        <source>Type de fichier</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Malgré son extension, ce fichier est %1 : il est ouvert et sera enregistré comme tel, sous son nom.</source>
        <translation>Despite its extension, this file is %1: it is opened and will be saved as such, under its own name.</translation>
    </message>
    <message>
        <source>En-tête endommagé</source>
        <translation>Damaged header</translation>
    </message>
    <message>
        <source>L&apos;en-tête de %1 est endommagé : la carte qu&apos;il contient est ouverte, et un en-tête sain sera écrit au prochain enregistrement.</source>
        <translation>The header of %1 is damaged: the card it holds is opened, and a sound header will be written on the next save.</translation>
    </message>
    <message>
        <source>une sauvegarde PC</source>
        <translation>a PC save</translation>
    </message>
    <message>
        <source>une carte mémoire brute</source>
        <translation>a raw memory card</translation>
    </message>
    <message>
        <source>une carte mémoire VGS</source>
        <translation>a VGS memory card</translation>
    </message>
    <message>
        <source>une carte mémoire GME (DexDrive)</source>
        <translation>a GME memory card (DexDrive)</translation>
    </message>
    <message>
        <source>une carte mémoire VMP (PSP, PS Vita)</source>
        <translation>a VMP memory card (PSP, PS Vita)</translation>
    </message>
    <message>
        <source>une sauvegarde PSV (PS3)</source>
        <translation>a PSV save (PS3)</translation>
    </message>
    <message>
        <source>un dossier de sauvegardes PC</source>
        <translation>a folder of PC saves</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fichier de type inconnu</source>
        <translation>Unknown file type</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Le fichier n&apos;existe plus.
%1</source>
        <translation>The file no longer exists.
%1</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire (c&apos;est un tube, un périphérique ou une socket) : il ne peut pas être ouvert.
%1</source>
        <translation>This is not a regular file (it is a pipe, a device or a socket): it cannot be opened.
%1</translation>
    </message>
    <message>
        <source>Le fichier est protégé en lecture.</source>
        <translation>The file is read-protected.</translation>
    </message>
    <message>
        <source>Fichier trop court</source>
        <translation>File too short</translation>
    </message>
    <message>
        <source>Fichier invalide</source>
        <translation>Invalid file</translation>
    </message>
    <message>
        <source>Fichier modifié</source>
        <translation>File changed</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; a été modifié par un programme externe.</source>
        <translation>The file &apos;%1&apos; has been changed by another program.</translation>
    </message>
    <message>
        <source>Fichier supprimé</source>
        <translation>File deleted</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; a été supprimé par un programme externe !</source>
        <translation>The file &apos;%1&apos; has been deleted by another program!</translation>
    </message>
    <message>
        <source>Le fichier est protégé en lecture.
%1</source>
        <translation>The file is read-protected.
%1</translation>
    </message>
    <message>
        <source>Échec de la sauvegarde.</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <source>La sauvegarde occupe plus de 15 blocs : elle ne tient pas sur une carte mémoire et n&apos;est pas exportée.</source>
        <translation>The save takes more than 15 blocks: it does not fit on a memory card and is not exported.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le fichier !
%1
Échec de la sauvegarde.
Vérifiez que le fichier n&apos;est pas utilisé par un autre programme.</source>
        <translation>Cannot delete the file!
%1
Saving failed.
Check that the file is not in use by another program.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Invalid signature</translation>
    </message>
    <message>
        <source>La signature de ce fichier %1 ne correspond pas à son contenu : une PSP, une PS Vita ou une PS3 le refuserait.
Elle sera recalculée au prochain enregistrement.</source>
        <translation>The signature of this %1 file does not match its contents: a PSP, a PS Vita or a PS3 would refuse it.
It will be computed again the next time the file is saved.</translation>
    </message>
    <message>
        <source>Un fichier PSV ne contient qu&apos;une seule sauvegarde : exportez un seul slot.</source>
        <translation>A PSV file holds only one save: export a single slot.</translation>
    </message>
    <message>
        <source>Seule une carte mémoire peut recevoir une sauvegarde.</source>
        <translation>Only a memory card can take a save.</translation>
    </message>
    <message>
        <source>La carte n&apos;a pas %1 blocs libres à la suite pour cette sauvegarde.</source>
        <translation>The card has no %1 free blocks in a row for this save.</translation>
    </message>
    <message>
        <source>Le slot %1 ne contient pas de sauvegarde entière à copier.</source>
        <translation>Slot %1 holds no whole save to copy.</translation>
    </message>
    <message>
        <source>Suppression du slot %1</source>
        <translation>Delete slot %1</translation>
    </message>
    <message>
        <source>La sauvegarde du slot %1 ne peut pas être remplacée : ses blocs sont mal liés.</source>
        <translation>The save in slot %1 cannot be replaced: its blocks are not linked properly.</translation>
    </message>
    <message>
        <source>Remplacement de la sauvegarde du slot %1</source>
        <translation>Replace the save in slot %1</translation>
    </message>
    <message>
        <source>Ajout d&apos;une sauvegarde au slot %1</source>
        <translation>Add a save in slot %1</translation>
    </message>
    <message>
        <source>« %1 » contient une sauvegarde.</source>
        <translation>“%1” holds one save.</translation>
    </message>
    <message>
        <source>« %1 » contient %2 sauvegardes.</source>
        <translation>“%1” holds %2 saves.</translation>
    </message>
    <message>
        <source>La remplacer par une carte qui en contient une autre ?</source>
        <translation>Replace it with a card that holds another one?</translation>
    </message>
    <message>
        <source>La remplacer par une carte qui en contient %1 ?</source>
        <translation>Replace it with a card that holds %1?</translation>
    </message>
    <message>
        <source>Les remplacer par une carte qui n&apos;en contient qu&apos;une ?</source>
        <translation>Replace them with a card that holds only one?</translation>
    </message>
    <message>
        <source>Les remplacer par une carte qui n&apos;en contient que %1 ?</source>
        <translation>Replace them with a card that holds only %1?</translation>
    </message>
    <message>
        <source>Les remplacer par une carte qui en contient %1 ?</source>
        <translation>Replace them with a card that holds %1?</translation>
    </message>
    <message>
        <source>une sauvegarde MCS (PSXGameEdit)</source>
        <translation>an MCS save (PSXGameEdit)</translation>
    </message>
    <message>
        <source>une sauvegarde Action Replay, GameShark, Xploder ou Caetla</source>
        <translation>an Action Replay, GameShark, Xploder or Caetla save</translation>
    </message>
    <message>
        <source>une sauvegarde brute</source>
        <translation>a raw save</translation>
    </message>
    <message>
        <source>Ce fichier, %1, a plus de 15 blocs : ce n&apos;est pas une sauvegarde de carte mémoire.</source>
        <translation>This file, %1, has more than 15 blocks: it is not a memory card save.</translation>
    </message>
    <message>
        <source>Ce fichier, %1, est tronqué : ses %2 octets ne sont pas un en-tête de %3 octets suivi de blocs entiers de 8192 octets.</source>
        <translation>This file, %1, is truncated: its %2 bytes are not a %3-byte header followed by whole blocks of 8192 bytes.</translation>
    </message>
    <message>
        <source>Ce fichier ne contient pas une sauvegarde seule : il ne peut pas être importé.</source>
        <translation>This file does not hold a single save: it cannot be imported.</translation>
    </message>
    <message>
        <source>Ce fichier, une sauvegarde brute, est tronqué : ses %1 octets ne sont pas des blocs entiers de 8192 octets.</source>
        <translation>This file, a raw save, is truncated: its %1 bytes are not whole blocks of 8192 bytes.</translation>
    </message>
    <message>
        <source>Seules les sauvegardes d&apos;une carte mémoire ou d&apos;un fichier de sauvegarde seule peuvent être copiées.</source>
        <translation>Only the saves of a memory card or of a single-save file can be copied.</translation>
    </message>
    <message>
        <source>Ajout de %1 sauvegardes</source>
        <translation>Add %1 saves</translation>
    </message>
</context>
<context>
    <name>SlotList</name>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>FF8 PC save (*)</source>
        <translation>FF8 PC save (*)</translation>
    </message>
    <message>
        <source>Échec</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>Enregistrement échoué, vérifiez que le fichier cible n&apos;est pas utilisé.</source>
        <translation>Saving failed; check that the target file is not in use.</translation>
    </message>
    <message>
        <source>Échec de l&apos;enregistrement : %1</source>
        <translation>Could not save: %1</translation>
    </message>
    <message>
        <source>Sauvegarde réparée</source>
        <translation>Save repaired</translation>
    </message>
    <message>
        <source>Propriétés modifiées : enregistrées avec la sauvegarde</source>
        <translation>Properties changed: they are written with the save</translation>
    </message>
    <message>
        <source>Échec de l&apos;export : %1</source>
        <translation>Could not export: %1</translation>
    </message>
    <message>
        <source>Exportée vers : %1</source>
        <translation>Exported to: %1</translation>
    </message>
    <message>
        <source>Propriétés modifiées, à enregistrer : %1</source>
        <translation>Properties changed, not saved yet: %1</translation>
    </message>
</context>
<context>
    <name>SpinBoxDelegate</name>
    <message>
        <source>Utilisée</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Squall</source>
        <translation>Squall</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Ouvrir une carte mémoire…</source>
        <translation>Open a memory card…</translation>
    </message>
    <message>
        <source>ou déposez un fichier ici</source>
        <translation>or drop a file here</translation>
    </message>
    <message>
        <source>Fichiers récents :</source>
        <translation>Recent files:</translation>
    </message>
</context>
<context>
    <name>TTriadEditor</name>
    <message>
        <source>Balamb</source>
        <translation>Balamb</translation>
    </message>
    <message>
        <source>Galbadia</source>
        <translation>Galbadia</translation>
    </message>
    <message>
        <source>Trabia</source>
        <translation>Trabia</translation>
    </message>
    <message>
        <source>Centra</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Dollet</source>
        <translation>Dollet</translation>
    </message>
    <message>
        <source>Horizon</source>
        <translation>FH</translation>
    </message>
    <message>
        <source>Lunar Gate</source>
        <translation>Lunar Gate</translation>
    </message>
    <message>
        <source>Esthar</source>
        <translation>Esthar</translation>
    </message>
    <message>
        <source>Balamb City</source>
        <translation>Balamb Town</translation>
    </message>
    <message>
        <source>Deling City</source>
        <translation>Deling City</translation>
    </message>
    <message>
        <source>Shumi village</source>
        <translation>Shumi Village</translation>
    </message>
    <message>
        <source>Winhill</source>
        <translation>Winhill</translation>
    </message>
    <message>
        <source>Esthar City</source>
        <translation>Esthar City</translation>
    </message>
    <message>
        <source>MiniMog</source>
        <translation>MiniMog</translation>
    </message>
    <message>
        <source>Tauros</source>
        <translation>Sacred</translation>
    </message>
    <message>
        <source>Chicobo</source>
        <translation>Chicobo</translation>
    </message>
    <message>
        <source>Alexander</source>
        <translation>Alexander</translation>
    </message>
    <message>
        <source>Helltrain</source>
        <translation>Doomtrain</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Identique</source>
        <translation>Same</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Aléatoire</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Mort subite</source>
        <translation>Sudden Death</translation>
    </message>
    <message>
        <source>(Essai)</source>
        <translation>(Trial)</translation>
    </message>
    <message>
        <source>Même mur</source>
        <translation>Same Wall</translation>
    </message>
    <message>
        <source>Élémentaire</source>
        <translation>Elemental</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>One</source>
        <translation>One</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Diff</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cartes</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Règles</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Sélectionner tout</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Tout</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Squall</source>
        <translation>Squall</translation>
    </message>
    <message>
        <source>&lt;b&gt;Case cochée :&lt;/b&gt; carte connue&lt;br/&gt;&lt;b&gt;Possesseur :&lt;/b&gt; joueur possédant la carte rare, mettre Squall pour l&apos;avoir dans votre jeu.</source>
        <translation>&lt;b&gt;Checked box:&lt;/b&gt; card known&lt;br/&gt;&lt;b&gt;Owner:&lt;/b&gt; player who holds the rare card; choose Squall to have it in your deck.</translation>
    </message>
    <message>
        <source>Dernières règles (1)</source>
        <translation>Last rules (1)</translation>
    </message>
    <message>
        <source>Dernières règles (2)</source>
        <translation>Last rules (2)</translation>
    </message>
    <message>
        <source>Règle du vainqueur</source>
        <translation>Trade rule</translation>
    </message>
    <message>
        <source>Divers</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Dernières régions visitées :</source>
        <translation>Last regions visited:</translation>
    </message>
    <message>
        <source>Emplacement reine des cartes :</source>
        <translation>Queen of Cards location:</translation>
    </message>
    <message>
        <source>Indicateur règle du vainqueur :</source>
        <translation>Trade rule indicator:</translation>
    </message>
    <message>
        <source>Région :</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Dégénération :</source>
        <translation>Rule degeneration:</translation>
    </message>
    <message>
        <source>Cartes créées :</source>
        <translation>Cards made:</translation>
    </message>
    <message>
        <source>Nombre de parties :</source>
        <translation>Games played:</translation>
    </message>
    <message>
        <source>Qté</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Possesseur</source>
        <translation>Owner</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Slot 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <source>Slot 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <source>Ce dossier contient les sauvegardes des deux slots du jeu : lequel ouvrir ?</source>
        <translation>This folder holds the saves of both of the game&apos;s slots: which one should be opened?</translation>
    </message>
    <message>
        <source>Dossier de sauvegardes PC</source>
        <translation>PC save folder</translation>
    </message>
    <message>
        <source>%1 : %2 (Chocobo World, laissé tel quel)</source>
        <translation>%1: %2 (Chocobo World, left as it is)</translation>
    </message>
    <message>
        <source>%1, slot %2 : %3</source>
        <translation>%1, slot %2: %3</translation>
    </message>
    <message>
        <source>Remastered</source>
        <translation>Remastered</translation>
    </message>
    <message>
        <source>Édition 2013</source>
        <translation>2013 release</translation>
    </message>
    <message>
        <source>Aucun dossier de sauvegardes trouvé</source>
        <translation>No save folder found</translation>
    </message>
    <message>
        <source>Sauvegardes du PC</source>
        <translation>PC saves</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Recharger depuis le disque</source>
        <translation>&amp;Reload from disk</translation>
    </message>
    <message>
        <source>E&amp;xporter...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>&amp;Ouverts récemment</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Slot &amp;1</source>
        <translation>PC save folder &amp;1</translation>
    </message>
    <message>
        <source>Slot &amp;2</source>
        <translation>PC save folder &amp;2</translation>
    </message>
    <message>
        <source>&amp;Paramètres</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Mode Avancé</source>
        <translation>Advanced mode</translation>
    </message>
    <message>
        <source>Images par seconde</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>NTSC/PC (60 images/s)</source>
        <translation>NTSC/PC (60 frames/s)</translation>
    </message>
    <message>
        <source>PAL (50 images/s)</source>
        <translation>PAL (50 frames/s)</translation>
    </message>
    <message>
        <source>Police haute résolution</source>
        <translation>High-resolution font</translation>
    </message>
    <message>
        <source>&amp;Langues</source>
        <translation>&amp;Languages</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Français</source>
        <comment>Your translation language</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fichiers compatibles (*.mcr *.ddf *.gme *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav *.psv *.mcs *.psx *.mcb *.mcx *.pda *.raw save?? *.ff8 *.mem *.vgs *.vmp);;FF8 PS memorycard (*.mcr *.ddf *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav);;FF8 PC save (save?? *.ff8);;FF8 vgs memorycard (*.mem *.vgs);;FF8 gme memorycard (*.gme);;FF8 PSN memorycard (*.vmp);;FF8 PS3 memorycard (*.psv);;Sauvegardes seules (*.mcs *.psx *.mcb *.mcx *.pda *.raw);;Tous les fichiers (*)</source>
        <translation>Compatible files (*.mcr *.ddf *.gme *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav *.psv *.mcs *.psx *.mcb *.mcx *.pda *.raw save?? *.ff8 *.mem *.vgs *.vmp);;FF8 PS memorycard (*.mcr *.ddf *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav);;FF8 PC save (save?? *.ff8);;FF8 vgs memorycard (*.mem *.vgs);;FF8 gme memorycard (*.gme);;PSP / PS Vita memory card (*.vmp);;PS3 save (*.psv);;Single saves (*.mcs *.psx *.mcb *.mcx *.pda *.raw);;All files (*)</translation>
    </message>
    <message>
        <source>Paramètres modifiés</source>
        <translation>Settings changed</translation>
    </message>
    <message>
        <source>Relancez le programme pour que les paramètres prennent effet.</source>
        <translation>Restart the program for the settings to take effect.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> - slot %1</source>
        <translation> - slot %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>PS memorycard (*.mcr *.ddf *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav)</source>
        <translation>PS memorycard (*.mcr *.ddf *.mc *.mcd *.mci *.ps *.psm *.srm *.bin *.vm1 *.vmc *.sav)</translation>
    </message>
    <message>
        <source>VGS memorycard (*.vgs *.mem)</source>
        <translation>VGS memorycard (*.vgs *.mem)</translation>
    </message>
    <message>
        <source>GME memorycard (*.gme)</source>
        <translation>GME memorycard (*.gme)</translation>
    </message>
    <message>
        <source>PSN memorycard (*.vmp)</source>
        <translation>PSP / PS Vita memory card (*.vmp)</translation>
    </message>
    <message>
        <source>FF8 PC save (*)</source>
        <translation>FF8 PC save (*)</translation>
    </message>
    <message>
        <source>PSN save (*.psv)</source>
        <translation>PS3 save (*.psv)</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Sélectionnez jusqu&apos;à 15 slots à placer
 dans le nouveau fichier memory card :</source>
        <translation>Select up to 15 slots to put
 in the new memory card file:</translation>
    </message>
    <message>
        <source>Sélectionnez 1 slot à exporter :</source>
        <translation>Select 1 slot to export:</translation>
    </message>
    <message>
        <source>Slot %1 (%2)</source>
        <translation>Slot %1 (%2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Par l&apos;équipe Orvane
Contact : orvane@example.org
60% modifiable

Merci à nos testeurs et à ceux
qui ont noté les octets du jeu.

Traductions : l&apos;équipe Orvane</source>
        <translation>By the Orvane team
Contact: orvane@example.org
60% editable

Thanks to our testers and to those
who noted down the game&apos;s bytes.

Translations: the Orvane team</translation>
    </message>
    <message>
        <source>Ouvrir dans une nouvelle fenêtre…</source>
        <translation>Open in a new window…</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Édition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <comment>undo</comment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Le presse-papiers ne contient pas de sauvegarde.</source>
        <translation>The clipboard holds no save.</translation>
    </message>
    <message>
        <source>La sauvegarde copiée est illisible.</source>
        <translation>The copied save cannot be read.</translation>
    </message>
    <message>
        <source>Sauvegarde du même nom</source>
        <translation>Save with the same name</translation>
    </message>
    <message>
        <source>Le slot %1 contient déjà une sauvegarde du même nom. La remplacer par celle-ci ?</source>
        <translation>Slot %1 already holds a save with the same name. Replace it with this one?</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Ne pas remplacer</source>
        <translation>Keep it</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Cette carte n&apos;a pas pu être enregistrée : la sauvegarde reste aussi dans « %1 ».</source>
        <translation>This card could not be saved: the save also stays in “%1”.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir : %1</source>
        <translation>Could not open: %1</translation>
    </message>
    <message>
        <source>Ouvert : %1</source>
        <translation>Opened: %1</translation>
    </message>
    <message>
        <source>Rechargé depuis le disque : %1</source>
        <translation>Reloaded from disk: %1</translation>
    </message>
    <message>
        <source>Sauvegarde enregistrée : %1</source>
        <translation>Save written: %1</translation>
    </message>
    <message>
        <source>Carte enregistrée : %1</source>
        <translation>Card saved: %1</translation>
    </message>
    <message>
        <source>Échec de l&apos;enregistrement : %1</source>
        <translation>Could not save: %1</translation>
    </message>
    <message>
        <source>Exportée vers : %1</source>
        <translation>Exported to: %1</translation>
    </message>
    <message>
        <source>Échec de l&apos;export : %1</source>
        <translation>Could not export: %1</translation>
    </message>
    <message>
        <source>Modifications non enregistrées</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Abandonner les modifications ?</source>
        <translation>Discard the changes?</translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Restaurer une version précédente…</source>
        <translation>Restore an earlier version…</translation>
    </message>
    <message>
        <source>Restaurer une version précédente</source>
        <translation>Restore an earlier version</translation>
    </message>
    <message>
        <source>Aucune copie de ce fichier n&apos;a été gardée : elle l&apos;est avant chaque écriture qui le remplace.</source>
        <translation>No copy of this file has been kept yet: one is kept before each write that replaces it.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>La copie ne peut pas être lue.
%1</source>
        <translation>The copy cannot be read.
%1</translation>
    </message>
    <message>
        <source>Importer une sauvegarde…</source>
        <translation>Import a save…</translation>
    </message>
    <message>
        <source>Sauvegarde MCS (*.mcs)</source>
        <translation>MCS save (*.mcs)</translation>
    </message>
    <message>
        <source>Sauvegarde Action Replay, GameShark, Xploder, Caetla (*.psx *.mcb *.mcx *.pda)</source>
        <translation>Action Replay, GameShark, Xploder, Caetla save (*.psx *.mcb *.mcx *.pda)</translation>
    </message>
    <message>
        <source>Sauvegarde brute (*.raw)</source>
        <translation>Raw save (*.raw)</translation>
    </message>
    <message>
        <source>Importer une sauvegarde</source>
        <translation>Import a save</translation>
    </message>
    <message>
        <source>Sauvegardes seules (*.psv *.mcs *.psx *.mcb *.mcx *.pda *.raw *.srm);;Tous les fichiers (*)</source>
        <translation>Single saves (*.psv *.mcs *.psx *.mcb *.mcx *.pda *.raw *.srm);;All files (*)</translation>
    </message>
    <message>
        <source>Sauvegarde importée : %1</source>
        <translation>Save imported: %1</translation>
    </message>
    <message>
        <source>Échec de l&apos;import : %1</source>
        <translation>Could not import: %1</translation>
    </message>
    <message>
        <source>Échec de la restauration : %1</source>
        <translation>Could not restore: %1</translation>
    </message>
    <message>
        <source>Version précédente restaurée : %1</source>
        <translation>Previous version restored: %1</translation>
    </message>
</context>
</TS>
