<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>HP-A</source>
        <translation>HP-J</translation>
    </message>
    <message>
        <source>Brasier</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Golgotha</source>
        <comment>item</comment>
        <translation>Phoenix Pinion</translation>
    </message>
    <message>
        <source>Vierge</source>
        <comment>item1</comment>
        <translation>Silver Mail</translation>
    </message>
    <message>
        <source>Vierge</source>
        <comment>item2</comment>
        <translation>Barrier</translation>
    </message>
    <message>
        <source>Plaines d'Arkland - Balamb</source>
        <comment>1</comment>
        <translation>Balamb- Alcauld Plains</translation>
    </message>
    <message>
        <source>Linoa</source>
        <translation>Rinoa</translation>
    </message>
    <message>
        <source>Golgotha</source>
        <comment>gf</comment>
        <translation>Quezacotl</translation>
    </message>
    <message>
        <source>Golgotha</source>
        <comment>card</comment>
        <translation>Quezacotl</translation>
    </message>
    <message>
        <source>Pampa</source>
        <comment>card</comment>
        <translation>Cactuar</translation>
    </message>
    <message>
        <source>Phantasm</source>
        <translation>Angel Wing</translation>
    </message>
    <message>
        <source>???</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>-</source>
        <translation>None</translation>
    </message>
    <message>
        <source>false</source>
        <comment>Use Japanese Encoding</comment>
        <translation>false</translation>
    </message>
</context>
</TS>
