<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Profil de température</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Niveau de fusion</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Réglage de la fusion</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-résolution</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
    </message>
</context>
</TS>
